<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Form1</name>
    <message>
        <source>Korvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vce-Ic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icmax(A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vcemax(V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vce=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ic=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pc=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rth(c-a)=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>℃/W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pc_Line2 =  &#x3000;         ℃時-&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pc_Line2 (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xx.x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rl-1(Ω)=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rl-2(Ω)=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rl-3(Ω)=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vcc(V) =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supply-Ro(Ω)=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Spec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pc(at 25℃)=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rth(j-c)=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ic(A)=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vceo(V)=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vsat(V)=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pc(at 25℃) (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>デバイスの許容損失</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>150</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rth(j-c) (℃/W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接合部ケース間熱抵抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ic(A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大Ic、Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vceo(V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VceoまたはVdss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vsat(V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出力デバイスの飽和電圧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rth(c-a) (℃/W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ケースと周囲空間との間の熱抵抗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pc_Line2 (℃)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>想定動作上限温度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rl-1(Ω)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>想定負荷－１</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rl-2(Ω)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>想定負荷－２</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rl-3(Ω)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>想定負荷－３</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vcc(V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>無信号時電源電圧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supply-Ro(Ω)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>電源の出力インピーダンス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vce (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ic (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pc (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icmax(A) ±5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vcemax(V) ±5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pcカーブ、ロードカーブを描画します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve-Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グラフをクリップボードへコピーします。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ツール(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開く(&amp;O)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像として保存(&amp;I)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>現設定での各情報(&amp;I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOA解析(&amp;S)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使い方(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョン(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver 1.0.1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Infomation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>２．正弦波を想定した場合に平均発熱量が最大になる出力と損失。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rl-1 (Ω)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rl-2 (Ω)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rl-3 (Ω)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ω時 -&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>２．平均損失の最大 Rl-1 (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>２．平均損失の最大 Rl-2 (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>２．平均損失の最大 Rl-3 (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>２．出力電圧 (Vrms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出力電圧＝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>３．Non-Clip最大出力電圧 Rl-1 (Vrms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vrms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>３．Non-Clip最大出力電圧 Rl-2 (Vrms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>３．Non-Clip最大出力電圧 Rl-3 (Vrms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>１．コレクタ損失の最大瞬時値。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>１．最大瞬時損失 Rl-1 (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>１．最大瞬時損失 Rl-2 (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>１．最大瞬時損失 Rl-3 (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>３．正弦波をNon-Clipで出しうる最大出力。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>３．Non-Clip最大出力 Rl-1 (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>３．Non-Clip最大出力 Rl-2 (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>３．Non-Clip最大出力 Rl-3 (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vrms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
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
</TS>
