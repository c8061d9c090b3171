<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AnalysisFigures</name>
    <message>
        <source>安全</source>
        <comment>verdict</comment>
        <translation>Safe</translation>
    </message>
    <message>
        <source>安全 (余裕 %1 %)</source>
        <translation>Safe (margin %1 %)</translation>
    </message>
    <message>
        <source>SOA外 (%1): 許容される電流がありません</source>
        <translation>Outside the SOA (%1): no current is allowed</translation>
    </message>
    <message>
        <source>SOA外 (%1): Vce = %2 V, Ic = %3 A で外れ、最大 %4 % 超過</source>
        <translation>Outside the SOA (%1) at Vce = %2 V, Ic = %3 A, up to %4 % over</translation>
    </message>
    <message>
        <source>最大 Ic</source>
        <translation>maximum Ic</translation>
    </message>
    <message>
        <source>許容損失</source>
        <translation>allowable dissipation</translation>
    </message>
    <message>
        <source>二次降伏</source>
        <translation>second breakdown</translation>
    </message>
    <message>
        <source>／Tj,pk = %1 ℃ が Tj,max = %2 ℃ を超えます (f = %3 Hz)</source>
        <translation>; Tj,pk = %1 ℃ exceeds Tj,max = %2 ℃ (f = %3 Hz)</translation>
    </message>
    <message>
        <source>／オフ側 Vce = %1 V が Vceo を超えます</source>
        <translation>; off-side Vce = %1 V exceeds Vceo</translation>
    </message>
    <message>
        <source>Tj = %1 ℃ が Tj,max = %2 ℃ を超えます</source>
        <translation>Tj = %1 ℃ exceeds Tj,max = %2 ℃</translation>
    </message>
    <message>
        <source>Ic = %1 A が最大 Ic を超えます</source>
        <translation>Ic = %1 A exceeds the maximum Ic</translation>
    </message>
    <message>
        <source>Ic = %1 A が二次降伏の %2 A (DC, Tc で軽減) を超えます</source>
        <translation>Ic = %1 A exceeds the second-breakdown limit of %2 A (DC, derated at Tc)</translation>
    </message>
    <message>
        <source>Vce = %1 V が Vceo を超えます</source>
        <translation>Vce = %1 V exceeds Vceo</translation>
    </message>
    <message>
        <source>安全 (Tj = %1 ℃)</source>
        <translation>Safe (Tj = %1 ℃)</translation>
    </message>
    <message>
        <source>短絡で SOA外: %1</source>
        <translation>Outside the SOA in a short circuit: %1</translation>
    </message>
    <message>
        <source>／</source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1・%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>放熱器では冷却しきれません (%1)</source>
        <translation>No heat sink can cool it (%1)</translation>
    </message>
    <message>
        <source>1個あたり</source>
        <translation>per device</translation>
    </message>
    <message>
        <source>共通放熱器</source>
        <translation>shared heat sink</translation>
    </message>
    <message>
        <source>メイン画面の Rth(c-a)</source>
        <translation>main window&apos;s Rth(c-a)</translation>
    </message>
    <message>
        <source>負荷 |Z|</source>
        <translation>Load |Z|</translation>
    </message>
    <message>
        <source>定格 Vp,max</source>
        <translation>Rated Vp,max</translation>
    </message>
    <message>
        <source>公称の電源電圧 Vcc でクリップせずに出せる最大の振幅 (ピーク値)</source>
        <translation>The largest amplitude without clipping at the nominal supply voltage Vcc (peak value)</translation>
    </message>
    <message>
        <source>Non-Clip最大出力</source>
        <translation>Max. Non-Clip output</translation>
    </message>
    <message>
        <source>定格 Vp,max の正弦波が負荷の抵抗分 |Z|·cos φ に出す電力</source>
        <translation>The power a sine wave of the rated Vp,max delivers into the load&apos;s resistive part |Z|·cos φ</translation>
    </message>
    <message>
        <source>上振れ時 Vp,max</source>
        <translation>Vp,max at high mains</translation>
    </message>
    <message>
        <source>電源電圧が上振れした V_H = Vcc·(1 + t/100) での最大の振幅。損失や Vce などのストレスはこの電源電圧で求めます</source>
        <translation>The largest amplitude at the high supply voltage V_H = Vcc·(1 + t/100). Dissipation, Vce and the other stresses are worked out at this supply voltage</translation>
    </message>
    <message>
        <source>最大瞬時損失 Ppk</source>
        <translation>Peak dissipation Ppk</translation>
    </message>
    <message>
        <source>Ppk のドライブ</source>
        <translation>Drive at Ppk</translation>
    </message>
    <message>
        <source>Ppk となるドライブレベル。クリップし始める点を 0 dB とします</source>
        <translation>The drive level of Ppk, with 0 dB where clipping begins</translation>
    </message>
    <message>
        <source>負荷の |Z| と φ だけで決まる等価ピーク損失抵抗 (Howard)</source>
        <translation>Equivalent peak dissipation resistance, set by the load&apos;s |Z| and φ alone (Howard)</translation>
    </message>
    <message>
        <source>アイドリング損失</source>
        <translation>Quiescent dissipation</translation>
    </message>
    <message>
        <source>平均損失の最大</source>
        <translation>Max. mean dissipation</translation>
    </message>
    <message>
        <source>連続した正弦波での平均損失の、すべての出力レベルを通じた最大</source>
        <translation>The largest mean dissipation with a continuous sine wave, over every output level</translation>
    </message>
    <message>
        <source>そのときの出力</source>
        <translation>Output at that level</translation>
    </message>
    <message>
        <source>1/8 出力の損失・正弦波</source>
        <translation>Dissipation at 1/8 power, sine</translation>
    </message>
    <message>
        <source>Pmean (1/8 出力, 正弦波)</source>
        <translation>Pmean (1/8 power, sine)</translation>
    </message>
    <message>
        <source>Non-Clip最大出力の 1/8 を正弦波で出すときの平均損失 (IEC 62368-1 附属書 E)</source>
        <translation>The mean dissipation at 1/8 of the max. unclipped output with a sine wave (IEC 62368-1 Annex E)</translation>
    </message>
    <message>
        <source>1/8 出力の損失・ノイズ</source>
        <translation>Dissipation at 1/8 power, noise</translation>
    </message>
    <message>
        <source>Pmean (1/8 出力, ノイズ)</source>
        <translation>Pmean (1/8 power, noise)</translation>
    </message>
    <message>
        <source>Non-Clip最大出力の 1/8 をノイズで出すときの平均損失 (IEC 62368-1 附属書 E)</source>
        <translation>The mean dissipation at 1/8 of the max. unclipped output with noise (IEC 62368-1 Annex E)</translation>
    </message>
    <message>
        <source>必要な放熱器 Rth(c-a)</source>
        <translation>Heat sink needed Rth(c-a)</translation>
    </message>
    <message>
        <source>平均損失の最大で Tj を設計 Tj に抑える、デバイスごとの放熱器の熱抵抗の上限</source>
        <translation>The highest thermal resistance of a heat sink per device that holds Tj to the design Tj at the max. mean dissipation</translation>
    </message>
    <message>
        <source>1/8 ノイズの Rth(c-a)</source>
        <translation>Rth(c-a) at 1/8 noise</translation>
    </message>
    <message>
        <source>Rth(c-a),max (1/8 出力, ノイズ)</source>
        <translation>Rth(c-a),max (1/8 power, noise)</translation>
    </message>
    <message>
        <source>1/8 出力のノイズで Tj を設計 Tj に抑える、デバイスごとの放熱器の熱抵抗の上限</source>
        <translation>The highest thermal resistance of a heat sink per device that holds Tj to the design Tj with noise at 1/8 power</translation>
    </message>
    <message>
        <source>共通放熱器 Rth(s-a)</source>
        <translation>Shared heat sink Rth(s-a)</translation>
    </message>
    <message>
        <source>全デバイスとチャンネルが載る共通放熱器の熱抵抗の上限 (平均損失の最大)。Rth(c-s) を入力すると求めます</source>
        <translation>The highest thermal resistance of a shared heat sink carrying every device and channel (at the max. mean dissipation). Worked out when Rth(c-s) is entered</translation>
    </message>
    <message>
        <source>1/8 ノイズの Rth(s-a)</source>
        <translation>Rth(s-a) at 1/8 noise</translation>
    </message>
    <message>
        <source>Rth(s-a),max (1/8 出力, ノイズ)</source>
        <translation>Rth(s-a),max (1/8 power, noise)</translation>
    </message>
    <message>
        <source>1/8 出力のノイズでの共通放熱器の熱抵抗の上限。Rth(c-s) を入力すると求めます</source>
        <translation>The highest thermal resistance of the shared heat sink with noise at 1/8 power. Worked out when Rth(c-s) is entered</translation>
    </message>
    <message>
        <source>ケース温度 Tc</source>
        <translation>Case temperature Tc</translation>
    </message>
    <message>
        <source>平均損失の最大でのケース温度。Rth(c-s) と Rth(s-a) を入力すると共通放熱器で、なければメイン画面の Rth(c-a) をデバイスごとの放熱器として求めます</source>
        <translation>The case temperature at the max. mean dissipation: on the shared heat sink when Rth(c-s) and Rth(s-a) are entered, otherwise with the main window&apos;s Rth(c-a) as a heat sink per device</translation>
    </message>
    <message>
        <source>安全</source>
        <translation>safe</translation>
    </message>
    <message>
        <source>外れます</source>
        <translation>outside</translation>
    </message>
    <message>
        <source>オフ側の最大 Vce</source>
        <translation>Max. off-side Vce</translation>
    </message>
    <message>
        <source>電源電圧の上振れ時に、オフのデバイスにかかる最大の Vce</source>
        <translation>The largest Vce across the device that is off, at high mains</translation>
    </message>
    <message>
        <source>Vceo (オフ側 %1)</source>
        <translation>Vceo (off side %1)</translation>
    </message>
    <message>
        <source>足ります</source>
        <translation>sufficient</translation>
    </message>
    <message>
        <source>足りません</source>
        <translation>insufficient</translation>
    </message>
    <message>
        <source>最高接合部温度 Tj,pk</source>
        <translation>Peak junction temperature Tj,pk</translation>
    </message>
    <message>
        <source>信号周波数 f の 1 周期とすべての出力レベルを通じた接合部温度の最高値。過渡熱抵抗で求め、ケースは平均損失での温度に保たれるとします</source>
        <translation>The highest junction temperature over one period of the signal frequency f and every output level. Worked out from the transient thermal impedance, the case held at its temperature at the mean dissipation</translation>
    </message>
    <message>
        <source>平均接合部温度 Tj,mean</source>
        <translation>Mean junction temperature Tj,mean</translation>
    </message>
    <message>
        <source>Tj,pk となる出力レベルでの、1 周期の接合部温度の平均</source>
        <translation>The junction temperature averaged over one period, at the output level of Tj,pk</translation>
    </message>
    <message>
        <source>Tj,max までの余裕</source>
        <translation>Margin to Tj,max</translation>
    </message>
    <message>
        <source>設計 Tj までの余裕</source>
        <translation>Margin to design Tj</translation>
    </message>
    <message>
        <source>設計 Tj - Tj,pk</source>
        <translation>Design Tj - Tj,pk</translation>
    </message>
    <message>
        <source>安全な最低周波数</source>
        <translation>Lowest safe frequency</translation>
    </message>
    <message>
        <source>5 Hz から 20 kHz のうち、これより高いすべての周波数で SOA と Tj,max を守れる最低の周波数。20 kHz でも守れないときは「--」です</source>
        <translation>The lowest frequency from 5 Hz to 20 kHz above which the SOA and Tj,max are met at every frequency; &quot;--&quot; where even 20 kHz fails</translation>
    </message>
    <message>
        <source>守れます</source>
        <translation>met</translation>
    </message>
    <message>
        <source>超えます</source>
        <translation>exceeded</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Verdict</translation>
    </message>
</context>
<context>
    <name>AnalysisInputError</name>
    <message>
        <source>位相角 φ は -89.9 から 89.9 までの度数で入力してください (負の値は容量性の負荷)</source>
        <translation>Enter the phase angle φ in degrees from -89.9 to 89.9 (negative for a capacitive load)</translation>
    </message>
    <message>
        <source>並列数 N は 1 以上の整数で入力してください</source>
        <translation>Enter the number of devices in parallel N as a whole number of 1 or more</translation>
    </message>
    <message>
        <source>二次降伏の V1, I1, V2, I2 は 4 つとも入力するか、4 つとも空欄にしてください</source>
        <translation>Enter all four of the second-breakdown V1, I1, V2, I2, or leave all four empty</translation>
    </message>
    <message>
        <source>二次降伏の電圧と電流は 0 より大きい値で入力してください</source>
        <translation>Enter the second-breakdown voltages and currents as values greater than 0</translation>
    </message>
    <message>
        <source>二次降伏の 2 点は、電圧の高い点ほど電流が小さくなるように入力してください</source>
        <translation>Enter the two second-breakdown points so that the point at the higher voltage has the lower current</translation>
    </message>
    <message>
        <source>二次降伏の線は許容損失の双曲線 (Vce·Ic が一定) より急に下がる線です。電圧の低い点の Vce·Ic が、電圧の高い点の Vce·Ic より大きくなるように入力してください (n &gt; 1)</source>
        <translation>The second-breakdown line falls more steeply than the allowable-dissipation hyperbola (Vce·Ic constant). Enter the points so that Vce·Ic at the lower voltage is greater than Vce·Ic at the higher voltage (n &gt; 1)</translation>
    </message>
    <message>
        <source>二次降伏の温度軽減率 k は 0 以上で入力してください (空欄は 100/235)</source>
        <translation>Enter the second-breakdown derating k as 0 or more (empty: 100/235)</translation>
    </message>
    <message>
        <source>電源電圧の上振れ t は 0 から 100 までの % で入力してください</source>
        <translation>Enter the mains tolerance t in % from 0 to 100</translation>
    </message>
    <message>
        <source>安定化電源は 0 (なし) か 1 (あり) で指定してください</source>
        <translation>Give the regulated supply as 0 (no) or 1 (yes)</translation>
    </message>
    <message>
        <source>エミッタ抵抗 Re は 0 以上で入力してください</source>
        <translation>Enter the emitter resistor Re as 0 or more</translation>
    </message>
    <message>
        <source>アイドリング電流 Iq は 0 以上で入力してください</source>
        <translation>Enter the quiescent current Iq as 0 or more</translation>
    </message>
    <message>
        <source>Vbe のばらつき ΔVbe は 0 以上の mV で入力してください</source>
        <translation>Enter the Vbe spread ΔVbe in mV, 0 or more</translation>
    </message>
    <message>
        <source>オーバードライブは 0 から 40 までの dB で入力してください</source>
        <translation>Enter the overdrive in dB from 0 to 40</translation>
    </message>
    <message>
        <source>Rth(c-s) は 0 以上で入力するか、空欄にしてください</source>
        <translation>Enter Rth(c-s) as 0 or more, or leave it empty</translation>
    </message>
    <message>
        <source>Rth(s-a) は 0 以上で入力するか、空欄にしてください</source>
        <translation>Enter Rth(s-a) as 0 or more, or leave it empty</translation>
    </message>
    <message>
        <source>チャンネル数は 1 以上の整数で入力してください</source>
        <translation>Enter the number of channels as a whole number of 1 or more</translation>
    </message>
    <message>
        <source>設計 Tj は想定動作上限温度より高くしてください (接合部は周囲の温度より下がらないので、放熱器を決められません)</source>
        <translation>Make the design Tj higher than the upper operating temperature (the junction is never cooler than its surroundings, so no heat sink can be sized)</translation>
    </message>
    <message>
        <source>設計 Tj は Tj,max = Pc(at 25℃) × Rth(j-c) + 25 以下にしてください (Tj,max を超える接合部温度は定格の外です)</source>
        <translation>Make the design Tj no higher than Tj,max = Pc(at 25℃) × Rth(j-c) + 25 (a junction temperature above Tj,max is outside the ratings)</translation>
    </message>
    <message>
        <source>SOA解析には 0 以上の Vsat が必要です</source>
        <translation>The SOA analysis needs a Vsat of 0 or more</translation>
    </message>
    <message>
        <source>SOA解析には Vsat より大きい Vcc が必要です</source>
        <translation>The SOA analysis needs a Vcc greater than Vsat</translation>
    </message>
    <message>
        <source>SOA解析には 0 以上の電源出力インピーダンスが必要です</source>
        <translation>The SOA analysis needs a supply output impedance of 0 or more</translation>
    </message>
    <message>
        <source>SOA解析には 0 以上の負荷が必要です (0 は負荷なし)</source>
        <translation>The SOA analysis needs loads of 0 or more (0: no load)</translation>
    </message>
    <message>
        <source>過渡熱抵抗は「a:b」の組を「,」か「;」で区切って入力してください (小数点が「,」の環境では「;」で区切ります)</source>
        <translation>Enter the transient thermal impedance as &quot;a:b&quot; pairs separated by &quot;,&quot; or &quot;;&quot; (where the decimal separator is &quot;,&quot;, separate them by &quot;;&quot;)</translation>
    </message>
    <message>
        <source>過渡熱抵抗の点 t:r は 3 点から 12 点まで入力してください</source>
        <translation>Enter 3 to 12 points t:r of the transient thermal impedance</translation>
    </message>
    <message>
        <source>過渡熱抵抗の点の時間 t は 0 より大きい秒数で、短い順に入力してください</source>
        <translation>Enter the times t of the transient thermal impedance points in seconds, greater than 0, shortest first</translation>
    </message>
    <message>
        <source>過渡熱抵抗の点の r は Rth(j-c) に対する比で、0 より大きく 1 以下、時間とともに減らない値で入力してください</source>
        <translation>Enter r of the transient thermal impedance points as a fraction of Rth(j-c): greater than 0, at most 1, and not falling with time</translation>
    </message>
    <message>
        <source>Foster 回路の R:τ は 1 組から 6 組まで入力してください</source>
        <translation>Enter 1 to 6 pairs R:τ of the Foster network</translation>
    </message>
    <message>
        <source>Foster 回路の R は 0 以上の ℃/W、τ は 0 より大きい秒数で入力してください</source>
        <translation>Enter each R of the Foster network in ℃/W, 0 or more, and each τ in seconds, greater than 0</translation>
    </message>
    <message>
        <source>Foster 回路の R の合計は Rth(j-c) に合わせてください (1 % 以内の違いまで許します)</source>
        <translation>Make the Foster network&apos;s R add up to Rth(j-c) (to within 1 %)</translation>
    </message>
    <message>
        <source>過渡熱抵抗は点 t:r か Foster 回路 R:τ のどちらか一方だけを入力してください</source>
        <translation>Enter the transient thermal impedance either as points t:r or as a Foster network R:τ, not both</translation>
    </message>
    <message>
        <source>信号周波数 f は 0.1 Hz から 100 kHz までで入力してください</source>
        <translation>Enter the signal frequency f from 0.1 Hz to 100 kHz</translation>
    </message>
    <message>
        <source>電流制限 Ilim は 0 より大きい値で入力するか、空欄にしてください</source>
        <translation>Enter the current limit Ilim as a value greater than 0, or leave it empty</translation>
    </message>
    <message>
        <source>保護の応答時間は 0 より大きい ms で入力するか、空欄にしてください</source>
        <translation>Enter the protection&apos;s response time in ms, greater than 0, or leave it empty</translation>
    </message>
    <message>
        <source>電流制限 Ilim を入力したときは、保護の応答時間も入力してください</source>
        <translation>With a current limit Ilim, enter the protection&apos;s response time too</translation>
    </message>
    <message>
        <source>保護の応答時間を入力したときは、電流制限 Ilim も入力してください</source>
        <translation>With the protection&apos;s response time, enter the current limit Ilim too</translation>
    </message>
</context>
<context>
    <name>AnalysisText</name>
    <message>
        <source>V_H = %1V, Tj,max = %2℃, 設計 Tj = %3℃, k = %4%/℃</source>
        <translation>V_H = %1V, Tj,max = %2℃, design Tj = %3℃, k = %4%/℃</translation>
    </message>
    <message>
        <source>Tj,pk (周波数ごと): %1</source>
        <translation>Tj,pk (by frequency): %1</translation>
    </message>
    <message>
        <source>Zth (Foster R℃/W:τs) = %1, あてはめ誤差 = %2</source>
        <translation>Zth (Foster R℃/W:τs) = %1, fit error = %2</translation>
    </message>
    <message>
        <source>短絡: Tc = %1℃, Vce = %2V, Ic = %3A, Tj = %4℃: %5</source>
        <translation>Short circuit: Tc = %1℃, Vce = %2V, Ic = %3A, Tj = %4℃: %5</translation>
    </message>
    <message>
        <source>インピーダンス曲線: %1 点, 判定の周波数 %2</source>
        <translation>Impedance curve: %1 points, verdict at %2</translation>
    </message>
    <message>
        <source>EPDR の最小 = %1Ω (%2)</source>
        <translation>Min. EPDR = %1Ω (%2)</translation>
    </message>
    <message>
        <source>Ppk の最大 = %1W (1個あたり, %2)</source>
        <translation>Max. Ppk = %1W (per device, %2)</translation>
    </message>
    <message>
        <source>Pmean,max の周波数 = %1</source>
        <translation>Frequency of Pmean,max = %1</translation>
    </message>
    <message>
        <source>Tj,pk の最大 = %1℃ (%2)</source>
        <translation>Max. Tj,pk = %1℃ (%2)</translation>
    </message>
</context>
<context>
    <name>CalcError</name>
    <message>
        <source>&apos;%1&apos; は浮動小数点数ではありません</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <source>0 による浮動小数点数除算</source>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <source>不正な浮動小数点数演算命令</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>浮動小数点数のオーバーフロー</source>
        <translation>Floating point overflow</translation>
    </message>
</context>
<context>
    <name>ChartExport</name>
    <message>
        <source>&apos;%1&apos; を保存できません: %2</source>
        <translation>Cannot save &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>名前が .png でも .svg でも終わっていません</source>
        <translation>the name ends in neither .png nor .svg</translation>
    </message>
    <message>
        <source>画像を作れません</source>
        <translation>the image cannot be made</translation>
    </message>
</context>
<context>
    <name>Charts</name>
    <message>
        <source>½周期 %1</source>
        <translation>½ period %1</translation>
    </message>
    <message>
        <source>負荷にインピーダンス曲線か Thiele-Small モデルを選ぶと描きます</source>
        <translation>Choose an impedance curve or a Thiele-Small model for a load to draw this</translation>
    </message>
    <message>
        <source>負荷がありません</source>
        <translation>No loads</translation>
    </message>
    <message>
        <source>この入力ではグラフの範囲を決められません</source>
        <translation>These inputs give the chart no range</translation>
    </message>
    <message>
        <source>Rl-%1 曲線 %2 Hz</source>
        <translation>Rl-%1 curve %2 Hz</translation>
    </message>
    <message>
        <source>%1 (アイドル)</source>
        <translation>%1 (idle)</translation>
    </message>
    <message>
        <source>軽減後 (%1℃, Tc %2℃)</source>
        <translation>Derated (%1℃, Tc %2℃)</translation>
    </message>
    <message>
        <source>φ=0 (抵抗負荷)</source>
        <translation>φ=0 (resistive load)</translation>
    </message>
    <message>
        <source>単発パルスの Pc</source>
        <translation>Single-pulse Pc</translation>
    </message>
    <message>
        <source>短絡</source>
        <translation>Short circuit</translation>
    </message>
    <message>
        <source>Ppk の点</source>
        <translation>Ppk point</translation>
    </message>
    <message>
        <source>過渡熱抵抗 (Zth) を入力すると描きます</source>
        <translation>Enter the transient thermal impedance (Zth) to draw this</translation>
    </message>
    <message>
        <source>設計 Tj</source>
        <translation>Design Tj</translation>
    </message>
    <message>
        <source>フォスター網 (最大誤差 %1 %)</source>
        <translation>Foster network (max. error %1 %)</translation>
    </message>
    <message>
        <source>フォスター網</source>
        <translation>Foster network</translation>
    </message>
    <message>
        <source>データシートの点</source>
        <translation>Datasheet points</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Korvane: パワーアンプ出力段の許容損失カーブと負荷線を描く設計ツール</source>
        <translation>Korvane: a design tool that draws the allowable-dissipation curves and load lines of a power amplifier&apos;s output stage</translation>
    </message>
    <message>
        <source>このヘルプを表示して終わります。</source>
        <translation>Displays this help and exits.</translation>
    </message>
    <message>
        <source>版を表示して終わります。</source>
        <translation>Displays the version and exits.</translation>
    </message>
    <message>
        <source>メインウィンドウのグラフを起動時のとおりに描いて OUT に保存し、終わります。OUT の名前が .png なら 305x265 の画像、.svg ならベクター形式。</source>
        <translation>Draws the main window&apos;s chart as at start-up, saves it to OUT and exits. OUT named .png: the 305x265 image; .svg: vectors.</translation>
    </message>
    <message>
        <source>現設定での各情報 (情報ウィンドウの数値) を表示して終わります。</source>
        <translation>Prints the design&apos;s figures (the information window&apos;s) and exits.</translation>
    </message>
    <message>
        <source>SOA 解析の負荷ごとの数値を表示して終わります。解析の入力は設計ファイルの analysis から読み、ないものは既定値です。</source>
        <translation>Prints the SOA analysis&apos;s figures for each load and exits. The analysis inputs come from the design file&apos;s analysis; those missing take their defaults.</translation>
    </message>
    <message>
        <source>--analysis で負荷 N (1-3) をインピーダンスファイル FILE の曲線で解析します (周波数 Hz, |Z| Ω, 位相 °)。設計ファイルの曲線に代わります。</source>
        <translation>With --analysis, analyses load N (1-3) with the curve of the impedance file FILE (frequency Hz, |Z| Ω, phase °), in place of the design file&apos;s curve.</translation>
    </message>
    <message>
        <source>--analysis で負荷 N (1-3) を Thiele-Small モデルの曲線で解析します。例: &quot;1=Re=3.2, Le=0.6, fs=26, Qms=4, Qes=0.42, box=closed, Vas=80, Vb=30&quot; (Le は mH, Vas と Vb は L, box は free, closed か fb を添えた vented)。</source>
        <translation>With --analysis, analyses load N (1-3) with the curve of a Thiele-Small model. Example: &quot;1=Re=3.2, Le=0.6, fs=26, Qms=4, Qes=0.42, box=closed, Vas=80, Vb=30&quot; (Le in mH, Vas and Vb in L; box free, closed, or vented with fb).</translation>
    </message>
    <message>
        <source>--figures と --analysis の結果を JSON で出します。</source>
        <translation>Prints the results of --figures and --analysis as JSON.</translation>
    </message>
    <message>
        <source>表示の言語 (en: 英語, ja: 日本語)。この起動のあいだだけで、設定に残した言語は変えません。</source>
        <translation>The language to use (en: English, ja: Japanese), for this run only; the language kept in the settings stays as it is.</translation>
    </message>
    <message>
        <source>開く設計ファイル。ないときは既定値で始まります。</source>
        <translation>The design file to open. Without one, Korvane starts from the defaults.</translation>
    </message>
    <message>
        <source>Rl-%1 の Thiele-Small モデル: %2</source>
        <translation>Thiele-Small model of Rl-%1: %2</translation>
    </message>
    <message>
        <source>--lang は en か ja で指定してください: %1</source>
        <translation>Give --lang as en or ja: %1</translation>
    </message>
    <message>
        <source>設計ファイルは一つだけ指定できます: %1</source>
        <translation>Only one design file can be given: %1</translation>
    </message>
    <message>
        <source>--export-chart、--figures、--analysis は一度に一つだけ指定できます</source>
        <translation>Only one of --export-chart, --figures and --analysis can be given at a time</translation>
    </message>
    <message>
        <source>--json は --figures か --analysis と使います</source>
        <translation>--json goes with --figures or --analysis</translation>
    </message>
    <message>
        <source>--load-curve と --load-model は --analysis と使います</source>
        <translation>--load-curve and --load-model go with --analysis</translation>
    </message>
    <message>
        <source>%1 は N=値 (N は 1 から %2) の形で指定してください</source>
        <translation>Give %1 as N=VALUE (N from 1 to %2)</translation>
    </message>
    <message>
        <source>負荷 %1 の曲線が二度指定されています: %2</source>
        <translation>The curve of load %1 is given twice: %2</translation>
    </message>
    <message>
        <source>--export-chart の出力ファイルの名前は .png か .svg で終えてください: %1</source>
        <translation>The output file of --export-chart must end in .png or .svg: %1</translation>
    </message>
</context>
<context>
    <name>CurveError</name>
    <message>
        <source>インピーダンスファイル</source>
        <translation>the impedance file</translation>
    </message>
    <message>
        <source>&apos;%1&apos; </source>
        <translation>&apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1の %2 行目: </source>
        <translation>%1, line %2: </translation>
    </message>
    <message>
        <source>%1を読めません: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1はファイルではありません</source>
        <translation>%1 is not a file</translation>
    </message>
    <message>
        <source>%1は大きすぎます (インピーダンスファイルは 1 MiB まで)</source>
        <translation>%1 is too large (impedance files are 1 MiB at most)</translation>
    </message>
    <message>
        <source>%1は点が多すぎます (100000 点まで)</source>
        <translation>%1 has too many points (100000 at most)</translation>
    </message>
    <message>
        <source>%1にインピーダンスの点がありません</source>
        <translation>%1 has no impedance points</translation>
    </message>
    <message>
        <source>空の列があります</source>
        <translation>a column is empty</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は数値ではありません</source>
        <translation>&apos;%1&apos; is not a number</translation>
    </message>
    <message>
        <source>周波数, |Z|, 位相の 3 列が必要です</source>
        <translation>three columns are needed: frequency, |Z|, phase</translation>
    </message>
    <message>
        <source>位相の列がありません。解析には周波数, |Z| と位相が必要です</source>
        <translation>the phase column is missing. The analysis needs frequency, |Z| and phase</translation>
    </message>
    <message>
        <source>周波数が 0 以下です</source>
        <translation>the frequency is 0 or below</translation>
    </message>
    <message>
        <source>周波数が前の点より高くありません</source>
        <translation>the frequency is not above the previous point&apos;s</translation>
    </message>
    <message>
        <source>|Z| が 0 以下です</source>
        <translation>|Z| is 0 or below</translation>
    </message>
    <message>
        <source>位相 %1° が ±90° を超えています (測定ノイズ)</source>
        <translation>the phase %1° is beyond ±90° (measurement noise)</translation>
    </message>
    <message>
        <source>Thiele-Small パラメータがありません</source>
        <translation>No Thiele-Small parameters</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は 名前=値 の形ではありません</source>
        <translation>&apos;%1&apos; is not of the form name=value</translation>
    </message>
    <message>
        <source>Thiele-Small パラメータ &apos;%1&apos; はありません (Re, Le, fs, Qms, Qes, box, Vas, Vb, fb)</source>
        <translation>There is no Thiele-Small parameter &apos;%1&apos; (Re, Le, fs, Qms, Qes, box, Vas, Vb, fb)</translation>
    </message>
    <message>
        <source>%1 が 2 度あります</source>
        <translation>%1 is given twice</translation>
    </message>
    <message>
        <source>%1 の値 &apos;%2&apos; は数値ではありません</source>
        <translation>The value &apos;%2&apos; of %1 is not a number</translation>
    </message>
    <message>
        <source>%1 は 0 以上でなければなりません</source>
        <translation>%1 must be 0 or more</translation>
    </message>
    <message>
        <source>%1 は 0 より大きくなければなりません</source>
        <translation>%1 must be greater than 0</translation>
    </message>
    <message>
        <source>%1 がありません</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>box の値 &apos;%1&apos; は free, closed, vented のいずれでもありません</source>
        <translation>The box value &apos;%1&apos; is none of free, closed, vented</translation>
    </message>
    <message>
        <source>%1 は box=%2 では使いません</source>
        <translation>%1 is not used with box=%2</translation>
    </message>
</context>
<context>
    <name>DesignFileError</name>
    <message>
        <source>設計ファイル</source>
        <translation>the design file</translation>
    </message>
    <message>
        <source>&apos;%1&apos; </source>
        <translation>&apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1を読めません: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1はファイルではありません</source>
        <translation>%1 is not a file</translation>
    </message>
    <message>
        <source>%1は大きすぎます (設計ファイルは 1 MiB まで)</source>
        <translation>%1 is too large (design files are 1 MiB at most)</translation>
    </message>
    <message>
        <source>%1は UTF-8 のテキストではありません</source>
        <translation>%1 is not UTF-8 text</translation>
    </message>
    <message>
        <source>%1は空です</source>
        <translation>%1 is empty</translation>
    </message>
    <message>
        <source>%1は途中で切れています</source>
        <translation>%1 is cut off partway</translation>
    </message>
    <message>
        <source>%1は JSON として読めません (%2 バイト目付近)</source>
        <translation>%1 cannot be read as JSON (near byte %2)</translation>
    </message>
    <message>
        <source>%1は Korvane の設計ファイルではありません</source>
        <translation>%1 is not a Korvane design file</translation>
    </message>
    <message>
        <source>%1に version がありません</source>
        <translation>%1 has no version</translation>
    </message>
    <message>
        <source>%1の version が 1 以上の整数ではありません</source>
        <translation>The version in %1 is not a whole number of 1 or more</translation>
    </message>
    <message>
        <source>%1は新しい版 (version %2) の設計ファイルです。この Korvane が読めるのは version 1 までです</source>
        <translation>%1 is a design file of a newer version (version %2). This Korvane reads up to version 1</translation>
    </message>
    <message>
        <source>%1の %2 が { } で囲まれたオブジェクトではありません</source>
        <translation>In %1, %2 is not an object in { }</translation>
    </message>
    <message>
        <source>%1の %2 が文字列ではありません</source>
        <translation>In %1, %2 is not a string</translation>
    </message>
    <message>
        <source>%1の %2 が負荷のインピーダンス曲線として読めません</source>
        <translation>In %1, %2 cannot be read as a load&apos;s impedance curve</translation>
    </message>
    <message>
        <source>%1を保存できません: %2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
    <message>
        <source>%1を保存できません: 設計ファイルは 1 MiB までです</source>
        <translation>Cannot save %1: design files are 1 MiB at most</translation>
    </message>
</context>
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
    <name>FiguresText</name>
    <message>
        <source>%1Ω時 -&gt; %2W</source>
        <translation>%1Ω -&gt; %2W</translation>
    </message>
    <message>
        <source>１．コレクタ損失の最大瞬時値。</source>
        <translation>1. Largest instantaneous collector dissipation.</translation>
    </message>
    <message>
        <source>２．正弦波を想定した場合に平均発熱量が最大になる出力と損失。</source>
        <translation>2. Largest mean dissipation with a sine wave, and its output.</translation>
    </message>
    <message>
        <source>出力電圧＝%1Vrms</source>
        <translation>Vout = %1Vrms</translation>
    </message>
    <message>
        <source>３．正弦波をNon-Clipで出しうる最大出力。</source>
        <translation>3. Largest sine output without clipping (Non-Clip).</translation>
    </message>
    <message>
        <source>%1Ω時 -&gt; %2W(%3Vrms)</source>
        <translation>%1Ω -&gt; %2W(%3Vrms)</translation>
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
        <translation>Upper operating temperature assumed</translation>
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
        <translation>Transient thermal impedance and protection</translation>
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
        <translation>SOA Analysis</translation>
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
        <translation>Cannot tell which load to read it into. Drop it on that load&apos;s row under Loads vs. frequency</translation>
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
    <message>
        <source>計算しています…</source>
        <translation>Calculating…</translation>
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
