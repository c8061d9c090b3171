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
    <name>korvane::AnalysisWindow</name>
    <message>
        <source>負荷と駆動</source>
        <translation>Load and drive</translation>
    </message>
    <message>
        <source>電源</source>
        <translation>Supply</translation>
    </message>
    <message>
        <source>出力段</source>
        <translation>Output stage</translation>
    </message>
    <message>
        <source>放熱器</source>
        <translation>Heat sink</translation>
    </message>
    <message>
        <source>二次降伏</source>
        <translation>Second breakdown</translation>
    </message>
    <message>
        <source>過渡熱抵抗と保護</source>
        <translation>Transient impedance and protection</translation>
    </message>
    <message>
        <source>位相角 φ (°)</source>
        <translation>Phase angle φ (°)</translation>
    </message>
    <message>
        <source>負荷インピーダンスの位相角 (-89.9〜89.9)。0 は抵抗負荷、正は誘導性 (電流が遅れる)、負は容量性。クリップしない範囲では結果は |φ| だけで決まります</source>
        <translation>Phase angle of the load impedance (-89.9 to 89.9). 0 is a resistive load, positive is inductive (the current lags), negative is capacitive. Below clipping the results depend on |φ| alone</translation>
    </message>
    <message>
        <source>オーバードライブ (dB)</source>
        <translation>Overdrive (dB)</translation>
    </message>
    <message>
        <source>クリップし始める入力よりどれだけ大きく駆動されうるか (0〜40)。損失の最大は、この範囲のすべての駆動レベルから探します</source>
        <translation>How far the drive may go past the input where clipping starts (0 to 40). The largest dissipation is sought over every drive level in this range</translation>
    </message>
    <message>
        <source>電源電圧の上振れ t (%)</source>
        <translation>Mains tolerance t (%)</translation>
    </message>
    <message>
        <source>商用電源が高めのときに電源電圧が上がる割合 (0〜100)。損失や電圧のストレスは Vcc × (1 + t/100) で、定格 (Non-Clip 出力) は Vcc で求めます</source>
        <translation>How far the supply voltage rises when the mains runs high (0 to 100). Dissipation and voltage stresses are worked out at Vcc × (1 + t/100), the rating (Non-Clip output) at Vcc</translation>
    </message>
    <message>
        <source>安定化電源</source>
        <translation>Regulated supply</translation>
    </message>
    <message>
        <source>オンなら電源の出力インピーダンス Ro がピークにも効きます。オフ (非安定化) なら Ro は連続した出力にだけ効き、ピークでは平滑コンデンサが電圧を保つとします</source>
        <translation>On: the supply output impedance Ro acts on the peaks too. Off (unregulated): Ro acts only on a continuous output, and the reservoir capacitors hold the voltage at the peaks</translation>
    </message>
    <message>
        <source>並列数 N</source>
        <translation>Devices in parallel N</translation>
    </message>
    <message>
        <source>片側あたりの並列デバイス数。電流の分かれ方はエミッタ抵抗 Re と ΔVbe で決まり、いちばん多く流れるデバイスで評価します</source>
        <translation>Devices in parallel per half. The emitter resistor Re and ΔVbe decide how the current divides; the device that carries the most is judged</translation>
    </message>
    <message>
        <source>エミッタ抵抗 Re (Ω)</source>
        <translation>Emitter resistor Re (Ω)</translation>
    </message>
    <message>
        <source>デバイス 1 個あたりのエミッタ抵抗。並列デバイスの電流の偏りを抑え、その電圧降下の分だけ振幅が減ります</source>
        <translation>Emitter resistor per device. It evens out the current between devices in parallel, and its voltage drop takes as much off the swing</translation>
    </message>
    <message>
        <source>アイドリング電流 Iq (A)</source>
        <translation>Quiescent current Iq (A)</translation>
    </message>
    <message>
        <source>デバイス 1 個あたりのアイドリング電流 (無信号時のコレクタ電流)</source>
        <translation>Quiescent current per device (the collector current with no signal)</translation>
    </message>
    <message>
        <source>Vbe のばらつき ΔVbe (mV)</source>
        <translation>Vbe spread ΔVbe (mV)</translation>
    </message>
    <message>
        <source>並列デバイスどうしの Vbe の差。Vbe の小さいデバイスほど電流を多く受けます。N = 1 では効きません</source>
        <translation>The difference in Vbe between devices in parallel. A device with a lower Vbe takes more of the current. No effect with N = 1</translation>
    </message>
    <message>
        <source>デバイス 1 個あたりの、ケースから放熱器まで (絶縁シートとグリス) の熱抵抗。空欄なら共通の放熱器の Rth(s-a) は求めません</source>
        <translation>Thermal resistance per device from the case to the heat sink (insulator and grease). When empty, the shared heat sink&apos;s Rth(s-a) is not worked out</translation>
    </message>
    <message>
        <source>全チャンネルのデバイスが共有する放熱器の、放熱器から周囲までの熱抵抗。Rth(c-s) と両方あればケース温度をこの放熱器で求め、空欄ならメイン画面の Rth(c-a) (デバイス 1 個あたり) で求めます</source>
        <translation>Thermal resistance from heat sink to ambient of the heat sink all channels&apos; devices share. Given with Rth(c-s), the case temperature is worked out on this heat sink; when empty, on the main window&apos;s Rth(c-a) (per device)</translation>
    </message>
    <message>
        <source>チャンネル数</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>共通の放熱器に載るチャンネル数 (1 以上の整数)</source>
        <translation>Channels on the shared heat sink (a whole number, 1 or more)</translation>
    </message>
    <message>
        <source>設計 Tj (℃)</source>
        <translation>Design Tj (℃)</translation>
    </message>
    <message>
        <source>放熱器を決めるときの接合部温度。上限温度より高く Tj,max 以下。空欄は Tj,max − 25 (Tj,max = Pc(at 25℃) × Rth(j-c) + 25)</source>
        <translation>The junction temperature the heat sink is sized for. Above the upper operating temperature and at most Tj,max. When empty, Tj,max − 25 (Tj,max = Pc(at 25℃) × Rth(j-c) + 25)</translation>
    </message>
    <message>
        <source>25℃ の DC SOA の二次降伏線上の 1 点目の電圧。4 つとも空欄なら二次降伏は考えません</source>
        <translation>Voltage of the first point on the second-breakdown line of the DC SOA at 25℃. With all four empty, second breakdown is not considered</translation>
    </message>
    <message>
        <source>二次降伏線上の 1 点目の電流</source>
        <translation>Current of the first point on the second-breakdown line</translation>
    </message>
    <message>
        <source>二次降伏線上の 2 点目の電圧</source>
        <translation>Voltage of the second point on the second-breakdown line</translation>
    </message>
    <message>
        <source>二次降伏線上の 2 点目の電流。線は許容損失の双曲線より急に下がること (n &gt; 1)</source>
        <translation>Current of the second point on the second-breakdown line. The line must fall more steeply than the allowable-dissipation hyperbola (n &gt; 1)</translation>
    </message>
    <message>
        <source>S/b 軽減率 k (%/℃)</source>
        <translation>S/b derating k (%/℃)</translation>
    </message>
    <message>
        <source>ケース温度が 25℃ を 1℃ 超えるごとに二次降伏の電流を減らす割合。空欄は 100/235 (260℃ で 0 になる、データシートの通例)。0 で軽減なし</source>
        <translation>How much the second-breakdown current falls for each 1℃ the case temperature is above 25℃. When empty, 100/235 (0 at 260℃, as datasheets usually have it). 0 for no derating</translation>
    </message>
    <message>
        <source>Zth の点 t:r</source>
        <translation>Zth points t:r</translation>
    </message>
    <message>
        <source>データシートの単発パルスの過渡熱抵抗曲線から読んだ点 (3〜12 点)。t は秒、r は Rth(j-c) に対する比。例: 0.001:0.08, 0.01:0.3, 0.1:0.7, 1:0.97。小数点が「,」の環境では点を「;」で区切ります。Foster 回路をあてはめて使います。Foster 回路とどちらか一方だけ。空欄なら損失のピークを定常の許容損失と比べます (定常の上限)</source>
        <translation>Points read off the datasheet&apos;s single-pulse transient thermal impedance curve (3 to 12 points). t in seconds, r as a fraction of Rth(j-c). Example: 0.001:0.08, 0.01:0.3, 0.1:0.7, 1:0.97. Where the decimal separator is &quot;,&quot;, separate the points with &quot;;&quot;. A Foster network is fitted to them. Give either these or a Foster network. When empty, the peak dissipation is compared with the steady-state allowable dissipation (the steady-state limit)</translation>
    </message>
    <message>
        <source>Zth の Foster 回路 R:τ</source>
        <translation>Zth Foster network R:τ</translation>
    </message>
    <message>
        <source>Foster 回路の R (℃/W) と τ (秒) の組 (1〜6 組)。R の合計は Rth(j-c) に合わせます。Zth の点とどちらか一方だけ</source>
        <translation>Pairs of R (℃/W) and τ (seconds) of the Foster network (1 to 6 pairs). The R add up to Rth(j-c). Give either these or the Zth points</translation>
    </message>
    <message>
        <source>信号周波数 f (Hz)</source>
        <translation>Signal frequency f (Hz)</translation>
    </message>
    <message>
        <source>接合部温度の時間変化を求める正弦波の周波数 (0.1 Hz〜100 kHz)。過渡熱抵抗があるときだけ使います</source>
        <translation>Frequency of the sine wave the junction temperature is followed over time at (0.1 Hz to 100 kHz). Used only with a transient thermal impedance</translation>
    </message>
    <message>
        <source>電流制限 Ilim (A)</source>
        <translation>Current limit Ilim (A)</translation>
    </message>
    <message>
        <source>保護回路が片側の電流を制限する値。応答時間と一緒に入力すると、出力短絡時の接合部温度を求めます。空欄なら短絡は評価しません</source>
        <translation>The current the protection limits each half to. Given with the response time, the junction temperature with the output short-circuited is worked out. When empty, the short circuit is not judged</translation>
    </message>
    <message>
        <source>保護の応答時間 (ms)</source>
        <translation>Protection response time (ms)</translation>
    </message>
    <message>
        <source>短絡してから保護回路が出力を止めるまでの時間。Ilim と一緒に入力します</source>
        <translation>The time from a short circuit until the protection shuts the output down. Give it with Ilim</translation>
    </message>
    <message>
        <source>接合部温度</source>
        <translation>Junction temperature</translation>
    </message>
    <message>
        <source>過渡熱抵抗</source>
        <translation>Transient thermal impedance</translation>
    </message>
    <message>
        <source>負荷の周波数特性</source>
        <translation>Loads vs. frequency</translation>
    </message>
    <message>
        <source>1 周期の接合部温度 Tj(t)</source>
        <translation>Junction temperature over one period Tj(t)</translation>
    </message>
    <message>
        <source>周波数と最高接合部温度 Tj,pk</source>
        <translation>Peak junction temperature Tj,pk against frequency</translation>
    </message>
    <message>
        <source>過渡熱抵抗 Zth(t)</source>
        <translation>Transient thermal impedance Zth(t)</translation>
    </message>
    <message>
        <source>負荷の |Z| と位相角</source>
        <translation>The loads&apos; |Z| and phase angle</translation>
    </message>
    <message>
        <source>周波数ごとの Ppk と EPDR</source>
        <translation>Ppk and EPDR against frequency</translation>
    </message>
    <message>
        <source>許容電流なし</source>
        <translation>No current allowed</translation>
    </message>
    <message>
        <source>余裕 %1 %</source>
        <translation>Margin %1 %</translation>
    </message>
    <message>
        <source>%1 % 超過</source>
        <translation>%1 % over</translation>
    </message>
    <message>
        <source>入力を直すとグラフを描きます</source>
        <translation>Correct the inputs to draw the chart</translation>
    </message>
    <message>
        <source>SOA解析</source>
        <translation>SOA analysis</translation>
    </message>
    <message>
        <source>軸</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>線形 (0〜2·V_H)</source>
        <translation>Linear (0 to 2·V_H)</translation>
    </message>
    <message>
        <source>両対数 (データシートの SOA と同じ)</source>
        <translation>Log-log (as the datasheet&apos;s SOA)</translation>
    </message>
    <message>
        <source>損失・電流・熱抵抗は最も負担の大きいデバイス 1 個あたり (メイン画面の Rth(c-a) も)。Rth(s-a) だけは共通の放熱器全体の値です。その他の値はメイン画面から読みます。</source>
        <translation>Dissipation, current and thermal resistance are per device, for the most loaded device (the main window&apos;s Rth(c-a) too). Only Rth(s-a) is for the whole shared heat sink. The other values are read from the main window.</translation>
    </message>
    <message>
        <source>並列のデバイスは Vbe のばらつきで電流を等分しません。表の値は、そのうち最も多くを受け持つデバイスのものです</source>
        <translation>Devices in parallel do not share the current equally, because of their Vbe spread. The table&apos;s values are those of the device that carries the most</translation>
    </message>
    <message>
        <source>SOA と動作軌跡</source>
        <translation>SOA and trajectories</translation>
    </message>
    <message>
        <source>許容Ic=</source>
        <translation>Allowed Ic=</translation>
    </message>
    <message>
        <source>許容Ic (A)</source>
        <translation>Allowed Ic (A)</translation>
    </message>
    <message>
        <source>その Vce で赤の境界 (軽減後) が許す電流</source>
        <translation>The current the red (derated) boundary allows at that Vce</translation>
    </message>
    <message>
        <source>余裕</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>位相角と Ppk、EPDR</source>
        <translation>Ppk and EPDR against phase angle</translation>
    </message>
    <message>
        <source>負荷ごとの数値</source>
        <translation>Figures per load</translation>
    </message>
    <message>
        <source>どの負荷に読み込むかわかりません。負荷の周波数特性の、その負荷の行にドロップしてください</source>
        <translation>Cannot tell which load to read it for. Drop it on that load&apos;s row under Loads vs. frequency</translation>
    </message>
    <message>
        <source>入力欄: %1</source>
        <translation>Field: %1</translation>
    </message>
    <message>
        <source>入力欄: メイン画面の %1</source>
        <translation>Field: %1 in the main window</translation>
    </message>
    <message>
        <source>負荷の周波数特性を計算しています…</source>
        <translation>Calculating the loads vs. frequency…</translation>
    </message>
</context>
<context>
    <name>korvane::FiguresTable</name>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>表全体をコピー(&amp;A)</source>
        <translation>Copy the &amp;whole table</translation>
    </message>
</context>
<context>
    <name>korvane::LoadSourceRows</name>
    <message>
        <source>メイン画面の Rl と位相角 φ</source>
        <translation>Main window&apos;s Rl and phase φ</translation>
    </message>
    <message>
        <source>インピーダンス曲線 (ファイル)</source>
        <translation>Impedance curve (file)</translation>
    </message>
    <message>
        <source>Thiele-Small モデル</source>
        <translation>Thiele-Small model</translation>
    </message>
    <message>
        <source>%1 (%2 点)</source>
        <translation>%1 (%2 points)</translation>
    </message>
    <message>
        <source>負荷の周波数特性</source>
        <translation>Loads vs. frequency</translation>
    </message>
    <message>
        <source>%1 の負荷</source>
        <translation>%1 load</translation>
    </message>
    <message>
        <source>%1 の曲線</source>
        <translation>%1 curve</translation>
    </message>
    <message>
        <source>開く…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>測定したインピーダンス曲線のファイルを開きます (行にファイルをドロップしても読み込めます)</source>
        <translation>Opens a file of a measured impedance curve (a file dropped on the row is read too)</translation>
    </message>
    <message>
        <source>ファイルを開いてください</source>
        <translation>Open a file</translation>
    </message>
    <message>
        <source>例: %1 (Le は mH、Vas と Vb は L、box は free, closed, vented で vented には fb)</source>
        <translation>Example: %1 (Le in mH, Vas and Vb in L; box is free, closed or vented, and vented needs fb)</translation>
    </message>
    <message>
        <source>インピーダンス曲線を開く</source>
        <translation>Open an impedance curve</translation>
    </message>
    <message>
        <source>インピーダンス曲線 (*.zma *.frd *.txt *.csv *.dat)</source>
        <translation>Impedance curves (*.zma *.frd *.txt *.csv *.dat)</translation>
    </message>
</context>
</TS>
