<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Desktop</name>
    <message>
        <source>すべてのファイル (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; の変更を保存しますか?</source>
        <translation>Save the changes to &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>破棄(&amp;D)</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Pc_Line2 =  &#x3000;         ℃時-&gt;</source>
        <translation>Pc_Line2 =  &#x3000;         ℃ -&gt;</translation>
    </message>
    <message>
        <source>Device Spec</source>
        <translation>Device Spec</translation>
    </message>
    <message>
        <source>デバイスの許容損失</source>
        <translation>Allowable dissipation of the device</translation>
    </message>
    <message>
        <source>接合部ケース間熱抵抗</source>
        <translation>Thermal resistance, junction to case</translation>
    </message>
    <message>
        <source>最大Ic、Id</source>
        <translation>Maximum Ic, Id</translation>
    </message>
    <message>
        <source>VceoまたはVdss</source>
        <translation>Vceo or Vdss</translation>
    </message>
    <message>
        <source>出力デバイスの飽和電圧</source>
        <translation>Saturation voltage of the output device</translation>
    </message>
    <message>
        <source>ケースと周囲空間との間の熱抵抗</source>
        <translation>Thermal resistance, case to ambient</translation>
    </message>
    <message>
        <source>想定動作上限温度</source>
        <translation>Highest operating temperature assumed</translation>
    </message>
    <message>
        <source>想定負荷－１</source>
        <translation>Assumed load 1</translation>
    </message>
    <message>
        <source>想定負荷－２</source>
        <translation>Assumed load 2</translation>
    </message>
    <message>
        <source>想定負荷－３</source>
        <translation>Assumed load 3</translation>
    </message>
    <message>
        <source>無信号時電源電圧</source>
        <translation>Supply voltage with no signal</translation>
    </message>
    <message>
        <source>電源の出力インピーダンス</source>
        <translation>Output impedance of the supply</translation>
    </message>
    <message>
        <source>Pcカーブ、ロードカーブを描画します。</source>
        <translation>Draws the Pc curves and the load lines.</translation>
    </message>
    <message>
        <source>Curve-Draw</source>
        <translation>Curve-Draw</translation>
    </message>
    <message>
        <source>グラフをクリップボードへコピーします。</source>
        <translation>Copies the chart to the clipboard.</translation>
    </message>
    <message>
        <source>To Clipboard</source>
        <translation>To Clipboard</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>ツール(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>開く(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>画像として保存(&amp;I)...</source>
        <translation>Save as &amp;Image...</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>現設定での各情報(&amp;I)</source>
        <translation>&amp;Figures for the Current Settings</translation>
    </message>
    <message>
        <source>SOA解析(&amp;S)...</source>
        <translation>&amp;SOA Analysis...</translation>
    </message>
    <message>
        <source>使い方(&amp;H)</source>
        <translation>&amp;How to Use</translation>
    </message>
    <message>
        <source>バージョン(&amp;V)</source>
        <translation>&amp;Version</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Infomation</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>２．正弦波を想定した場合に平均発熱量が最大になる出力と損失。</source>
        <translation>2. Largest mean dissipation with a sine wave, and its output.</translation>
    </message>
    <message>
        <source>Ω時 -&gt;</source>
        <translation>Ω -&gt;</translation>
    </message>
    <message>
        <source>２．平均損失の最大 Rl-1 (W)</source>
        <translation>2. Largest mean dissipation, Rl-1 (W)</translation>
    </message>
    <message>
        <source>２．平均損失の最大 Rl-2 (W)</source>
        <translation>2. Largest mean dissipation, Rl-2 (W)</translation>
    </message>
    <message>
        <source>２．平均損失の最大 Rl-3 (W)</source>
        <translation>2. Largest mean dissipation, Rl-3 (W)</translation>
    </message>
    <message>
        <source>２．出力電圧 (Vrms)</source>
        <translation>2. Output voltage (Vrms)</translation>
    </message>
    <message>
        <source>出力電圧＝</source>
        <translation>Vout =</translation>
    </message>
    <message>
        <source>３．Non-Clip最大出力電圧 Rl-1 (Vrms)</source>
        <translation>3. Largest Non-Clip output voltage, Rl-1 (Vrms)</translation>
    </message>
    <message>
        <source>３．Non-Clip最大出力電圧 Rl-2 (Vrms)</source>
        <translation>3. Largest Non-Clip output voltage, Rl-2 (Vrms)</translation>
    </message>
    <message>
        <source>３．Non-Clip最大出力電圧 Rl-3 (Vrms)</source>
        <translation>3. Largest Non-Clip output voltage, Rl-3 (Vrms)</translation>
    </message>
    <message>
        <source>１．コレクタ損失の最大瞬時値。</source>
        <translation>1. Largest instantaneous collector dissipation.</translation>
    </message>
    <message>
        <source>１．最大瞬時損失 Rl-1 (W)</source>
        <translation>1. Largest instantaneous dissipation, Rl-1 (W)</translation>
    </message>
    <message>
        <source>１．最大瞬時損失 Rl-2 (W)</source>
        <translation>1. Largest instantaneous dissipation, Rl-2 (W)</translation>
    </message>
    <message>
        <source>１．最大瞬時損失 Rl-3 (W)</source>
        <translation>1. Largest instantaneous dissipation, Rl-3 (W)</translation>
    </message>
    <message>
        <source>３．正弦波をNon-Clipで出しうる最大出力。</source>
        <translation>3. Largest sine output without clipping (Non-Clip).</translation>
    </message>
    <message>
        <source>３．Non-Clip最大出力 Rl-1 (W)</source>
        <translation>3. Largest Non-Clip output, Rl-1 (W)</translation>
    </message>
    <message>
        <source>３．Non-Clip最大出力 Rl-2 (W)</source>
        <translation>3. Largest Non-Clip output, Rl-2 (W)</translation>
    </message>
    <message>
        <source>３．Non-Clip最大出力 Rl-3 (W)</source>
        <translation>3. Largest Non-Clip output, Rl-3 (W)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>HelpDocument</name>
    <message>
        <source>ヘルプファイル %1 が見つかりません。
次のフォルダを探しました:

%2
Korvane をインストールし直すか、これらのフォルダのどれかに %1 を置いてください。</source>
        <translation>The help file %1 was not found.
These folders were searched:

%2
Reinstall Korvane, or put %1 in one of these folders.</translation>
    </message>
    <message>
        <source>Windows には CHM ファイルを表示する HTML ヘルプ ビューアが標準で入っています。.chm ファイルがそれに関連付けられているか確かめてください。</source>
        <translation>Windows comes with the HTML Help viewer, which shows CHM files. Check that .chm files are associated with it.</translation>
    </message>
    <message>
        <source>CHM ビューア（xchm、kchmviewer など）と、ファイルを開く仕組み（xdg-utils）をインストールしてください。Debian や Ubuntu では次のコマンドでインストールできます:

sudo apt install xchm xdg-utils</source>
        <translation>Install a CHM viewer (xchm, kchmviewer or another) and the tool that opens files (xdg-utils). On Debian or Ubuntu, this command installs them:

sudo apt install xchm xdg-utils</translation>
    </message>
    <message>
        <source>ヘルプファイル %1 を開けませんでした。
CHM ファイルを表示するアプリケーションが見つかりません。

%2</source>
        <translation>The help file %1 could not be opened.
No application that shows CHM files was found.

%2</translation>
    </message>
</context>
<context>
    <name>korvane::DesignDocument</name>
    <message>
        <source>Korvane 設計 (*.kvd)</source>
        <translation>Korvane designs (*.kvd)</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png);;SVG 画像 (*.svg)</source>
        <translation>PNG images (*.png);;SVG images (*.svg)</translation>
    </message>
    <message>
        <source>設計.kvd</source>
        <translation>design.kvd</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>&apos;%1&apos; の fields.%2 は長すぎます (欄に入るのは %3 文字まで)</source>
        <translation>&apos;%1&apos;: fields.%2 is too long (the field holds up to %3 characters)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; の次の欄は数値として読めません (この環境の小数点の記号は &apos;%2&apos; です): %3</source>
        <translation>&apos;%1&apos;: these fields cannot be read as numbers (the decimal separator here is &apos;%2&apos;): %3</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>保存するグラフがまだ描かれていません</source>
        <translation>There is no chart to save yet</translation>
    </message>
    <message>
        <source>画像として保存</source>
        <translation>Save as Image</translation>
    </message>
</context>
</TS>
