<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AnswerRecord</name>
    <message>
        <source>练习记录来自更新版本的 Kerudo：%1，本次练习不会被记录。</source>
        <translation>The practice record comes from a newer Kerudo: %1. This session will not be recorded.</translation>
    </message>
    <message>
        <source>无法写入练习记录：%1，答题不会被记录。</source>
        <translation>Cannot write the practice record: %1. Answers will not be recorded.</translation>
    </message>
</context>
<context>
    <name>CharacterSet</name>
    <message>
        <source>行太长</source>
        <translation>line too long</translation>
    </message>
    <message>
        <source>无法读取：%1</source>
        <translation>cannot read: %1</translation>
    </message>
    <message>
        <source>含有 NUL 字符</source>
        <translation>contains a NUL character</translation>
    </message>
    <message>
        <source>不是 UTF-8 文本</source>
        <translation>not UTF-8 text</translation>
    </message>
    <message>
        <source>缺少制表符</source>
        <translation>no tab</translation>
    </message>
    <message>
        <source>字词为空或含有 | 或 /</source>
        <translation>entry empty or holding | or /</translation>
    </message>
    <message>
        <source>重复的字词：%1</source>
        <translation>entry repeated: %1</translation>
    </message>
    <message>
        <source>编码为空</source>
        <translation>code empty</translation>
    </message>
    <message>
        <source>编码含有不能用键输入的字符：%1</source>
        <translation>code holds a character no key types: %1</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>	白色</source>
        <translation>	White</translation>
    </message>
    <message>
        <source>	银白色</source>
        <translation>	Silver</translation>
    </message>
    <message>
        <source>	黑色</source>
        <translation>	Black</translation>
    </message>
    <message>
        <source>	灰黑色</source>
        <translation>	Charcoal</translation>
    </message>
    <message>
        <source>	蓝色</source>
        <translation>	Blue</translation>
    </message>
    <message>
        <source>	淡蓝色</source>
        <translation>	Light blue</translation>
    </message>
    <message>
        <source>	灰色</source>
        <translation>	Gray</translation>
    </message>
    <message>
        <source>赞助作者</source>
        <translation>Support the author</translation>
    </message>
    <message>
        <source>下载地址</source>
        <translation>Download page</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>风格样式	</source>
        <translation>Skin	</translation>
    </message>
    <message>
        <source>帮助	</source>
        <translation>Help	</translation>
    </message>
    <message>
        <source>（自己的）</source>
        <translation> (own)</translation>
    </message>
    <message>
        <source>字根库	</source>
        <translation>Library	</translation>
    </message>
    <message>
        <source>练习统计	</source>
        <translation>Statistics	</translation>
    </message>
    <message>
        <source>字根表	</source>
        <translation>Radical chart	</translation>
    </message>
    <message>
        <source>语言	</source>
        <translation>Language	</translation>
    </message>
    <message>
        <source>声音	</source>
        <translation>Sound	</translation>
    </message>
    <message>
        <source>文章	</source>
        <translation>Texts	</translation>
    </message>
    <message>
        <source>粘贴文章	Ctrl+V</source>
        <translation>Paste a text	Ctrl+V</translation>
    </message>
    <message>
        <source>重命名文章…</source>
        <translation>Rename the text…</translation>
    </message>
    <message>
        <source>用文章复习</source>
        <translation>Review in a text</translation>
    </message>
    <message>
        <source>打开文本文件…</source>
        <translation>Open a text file…</translation>
    </message>
    <message>
        <source>学习路线	</source>
        <translation>Learning path	</translation>
    </message>
</context>
<context>
    <name>CourseFile</name>
    <message>
        <source>行太长</source>
        <translation>Line too long</translation>
    </message>
    <message>
        <source>格式版本 %1 比本程序新：只用了看得懂的行</source>
        <translation>format version %1 is newer than this program: only the lines it understands were used</translation>
    </message>
    <message>
        <source>第一行不是 # kerudo-course 1</source>
        <translation>the first line is not # kerudo-course 1</translation>
    </message>
    <message>
        <source>不是 UTF-8 文本</source>
        <translation>not UTF-8 text</translation>
    </message>
    <message>
        <source>缺少制表符</source>
        <translation>no tab</translation>
    </message>
    <message>
        <source>不认识的阶段“%1”</source>
        <translation>unknown stage “%1”</translation>
    </message>
    <message>
        <source>没有练习内容“%1”</source>
        <translation>no practice set “%1”</translation>
    </message>
    <message>
        <source>“%1”重复了</source>
        <translation>“%1” comes twice</translation>
    </message>
    <message>
        <source>不认识的目标“%1”</source>
        <translation>unknown goal “%1”</translation>
    </message>
    <message>
        <source>目标 %1 应在 %2 到 %3 之间</source>
        <translation>goal %1 must be between %2 and %3</translation>
    </message>
    <message>
        <source>%1 第 %2 行：%3</source>
        <translation>%1 line %2: %3</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>字根</source>
        <translation>Radicals</translation>
    </message>
    <message>
        <source>字</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>词</source>
        <translation>Words</translation>
    </message>
    <message>
        <source>文章</source>
        <translation>Texts</translation>
    </message>
</context>
<context>
    <name>CoursePath</name>
    <message>
        <source>%1% 见过</source>
        <translation>%1% seen</translation>
    </message>
    <message>
        <source>最近 %1 次正确率 %2%</source>
        <translation>%2% right over the last %1</translation>
    </message>
    <message>
        <source>反应 ≤ %1 毫秒</source>
        <translation>reaction ≤ %1 ms</translation>
    </message>
    <message>
        <source>≥ %1 字/分</source>
        <translation>≥ %1 characters/min</translation>
    </message>
    <message>
        <source>打完一篇，%1，%2</source>
        <translation>one text through, %1, %2</translation>
    </message>
    <message>
        <source>%1，%2，%3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>还没开始</source>
        <translation>Not started</translation>
    </message>
    <message>
        <source>正确率 %1%</source>
        <translation>%1% right</translation>
    </message>
    <message>
        <source>打完 %1 篇，%2，%3 字/分</source>
        <translation>%1 texts through, %2, %3 characters/min</translation>
    </message>
    <message>
        <source>见过 %1/%2</source>
        <translation>seen %1/%2</translation>
    </message>
    <message>
        <source>反应 %1 毫秒</source>
        <translation>reaction %1 ms</translation>
    </message>
    <message>
        <source>未计时</source>
        <translation>not timed</translation>
    </message>
    <message>
        <source>%1 字/分</source>
        <translation>%1 characters/min</translation>
    </message>
    <message>
        <source>这个字根库没有学习路线。</source>
        <translation>This library has no learning path.</translation>
    </message>
    <message>
        <source>全部阶段的目标都达到了。</source>
        <translation>Every stage’s goal is met.</translation>
    </message>
    <message>
        <source>正在学：%1，接下来：%2</source>
        <translation>Learning: %1; next: %2</translation>
    </message>
    <message>
        <source>正在学：%1，这是最后一个阶段</source>
        <translation>Learning: %1, the last stage</translation>
    </message>
    <message>
        <source>练上一天，这里就会按你的速度估计还要多少天。</source>
        <translation>Practise for a day and this shows how many days are left at your pace.</translation>
    </message>
    <message numerus="yes">
        <source>按你的速度，剩下的阶段大约还要 %n 天</source>
        <translation>
            <numerusform>About %n day left at your pace</numerusform>
            <numerusform>About %n days left at your pace</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CourseWindow</name>
    <message>
        <source>✓ %1</source>
        <translation>✓ %1</translation>
    </message>
    <message>
        <source>▶ %1</source>
        <translation>▶ %1</translation>
    </message>
    <message>
        <source>目标已达到</source>
        <translation>goal met</translation>
    </message>
    <message>
        <source>正在学</source>
        <translation>learning now</translation>
    </message>
    <message>
        <source>还没到</source>
        <translation>not yet</translation>
    </message>
    <message>
        <source>学习路线</source>
        <translation>Learning path</translation>
    </message>
    <message>
        <source>阶段</source>
        <translation>Stage</translation>
    </message>
    <message>
        <source>类别</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>学习路线的阶段</source>
        <translation>Stages of the learning path</translation>
    </message>
    <message>
        <source>练这一阶段</source>
        <translation>Practise this stage</translation>
    </message>
    <message>
        <source>在主窗口里练选中的阶段</source>
        <translation>Practise the chosen stage in the main window</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>DailyChart</name>
    <message>
        <source>正确率 (%)</source>
        <translation>Accuracy (%)</translation>
    </message>
    <message>
        <source>中位反应 (ms)</source>
        <translation>Median reaction (ms)</translation>
    </message>
    <message>
        <source>这段时间没有练习</source>
        <translation>No practice in this period</translation>
    </message>
    <message>
        <source>速度 (字/分)</source>
        <translation>Speed (chars/min)</translation>
    </message>
    <message>
        <source>这段时间没有打文章</source>
        <translation>No texts typed in this period</translation>
    </message>
</context>
<context>
    <name>DialogForm</name>
    <message>
        <source>内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>确定(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>取消(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>ExportProgressDialog</name>
    <message>
        <source>导出练习记录</source>
        <translation>Export the practice record</translation>
    </message>
    <message>
        <source>正在导出到 %1</source>
        <translation>Exporting to %1</translation>
    </message>
    <message>
        <source>导出进度</source>
        <translation>Export progress</translation>
    </message>
    <message>
        <source>取消导出</source>
        <translation>Cancel the export</translation>
    </message>
    <message>
        <source>%1 / %2 条</source>
        <translation>%1 / %2 rows</translation>
    </message>
</context>
<context>
    <name>KeyDetailsPanel</name>
    <message>
        <source>所选键位的字根</source>
        <translation>Radicals of the chosen key</translation>
    </message>
    <message>
        <source>点击键位
查看字根</source>
        <translation>Click a key
for its radicals</translation>
    </message>
    <message>
        <source>%1 键
%2 个字根</source>
        <translation>Key %1
%2 radicals</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>保存进度</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>已输入的编码</source>
        <translation>Code typed</translation>
    </message>
    <message>
        <source>编码提示：%1</source>
        <translation>Hint: %1</translation>
    </message>
    <message>
        <source>编码提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>无法保存设置到 %1。
错字收集和练习进度现在不会被保存。</source>
        <translation>Cannot save the settings to %1.
The wrong-answer collection and the progress will not be saved now.</translation>
    </message>
    <message>
        <source>拆分</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>打开文本文件</source>
        <translation>Open a text file</translation>
    </message>
    <message>
        <source>文本文件 (*.txt *.text);;所有文件 (*)</source>
        <translation>Text files (*.txt *.text);;All files (*)</translation>
    </message>
    <message>
        <source>—— %1 ——</source>
        <translation>—— %1 ——</translation>
    </message>
    <message>
        <source>✓ %1</source>
        <translation>✓ %1</translation>
    </message>
    <message>
        <source>▶ %1</source>
        <translation>▶ %1</translation>
    </message>
    <message>
        <source>课程文件里有些行没有用上，其余的照常：
%1</source>
        <translation>Some lines of the course file were left out; the rest is used:
%1</translation>
    </message>
    <message>
        <source>“%1”的目标达到了。接着练“%2”吗？</source>
        <translation>The goal of “%1” is met. Go on with “%2”?</translation>
    </message>
</context>
<context>
    <name>MainWindowForm</name>
    <message>
        <source>调整窗口大小</source>
        <translation>Resize window</translation>
    </message>
    <message>
        <source>练习区</source>
        <translation>Practice area</translation>
    </message>
    <message>
        <source>练习</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>字根图片</source>
        <translation>Radical picture</translation>
    </message>
    <message>
        <source>编码提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>已输入的编码</source>
        <translation>Code typed</translation>
    </message>
    <message>
        <source>编码输入框</source>
        <translation>Code field</translation>
    </message>
    <message>
        <source>按下图中字根的编码键，每按一键立即判断</source>
        <translation>Press the key of the radical shown; every key is judged at once</translation>
    </message>
    <message>
        <source>练习内容</source>
        <translation>Practice set</translation>
    </message>
    <message>
        <source>显示这个字根应按的键</source>
        <translation>Show the key for this radical</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>跳过这个字根，显示下一个</source>
        <translation>Skip this radical and show the next</translation>
    </message>
    <message>
        <source>乱序</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>重新打乱顺序，从第一个字根开始</source>
        <translation>Shuffle again and start from the first radical</translation>
    </message>
    <message>
        <source>保存进度</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>记住顺序和位置，以后选择上次进度接着练习</source>
        <translation>Remember the order and place; choose Saved place later to go on</translation>
    </message>
    <message>
        <source>字根数:</source>
        <translation>Radicals:</translation>
    </message>
    <message>
        <source>当前字根:</source>
        <translation>Current:</translation>
    </message>
    <message>
        <source>练习内容:</source>
        <translation>Set:</translation>
    </message>
    <message>
        <source>进度:</source>
        <translation>Done:</translation>
    </message>
    <message>
        <source>编码提示:</source>
        <translation>Hint:</translation>
    </message>
    <message>
        <source>拆分</source>
        <translation>Split</translation>
    </message>
</context>
<context>
    <name>MapRenderer</name>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>未练习</source>
        <translation>not practised</translation>
    </message>
    <message>
        <source>正确率 %1%</source>
        <translation>accuracy %1%</translation>
    </message>
    <message>
        <source>中位反应 %1 ms</source>
        <translation>median %1 ms</translation>
    </message>
    <message>
        <source>识别码</source>
        <translation>ID</translation>
    </message>
</context>
<context>
    <name>MapTexts</name>
    <message>
        <source>未练习</source>
        <translation>not practised</translation>
    </message>
    <message>
        <source>正确率 %1%</source>
        <translation>accuracy %1%</translation>
    </message>
    <message>
        <source>中位反应 %1 ms</source>
        <translation>median %1 ms</translation>
    </message>
    <message>
        <source>图片过大</source>
        <translation>picture too large</translation>
    </message>
    <message>
        <source>无法读取</source>
        <translation>cannot read</translation>
    </message>
    <message>
        <source>%1 键：%2</source>
        <translation>Key %1: %2</translation>
    </message>
    <message>
        <source>无字根</source>
        <translation>no radicals</translation>
    </message>
    <message>
        <source>第%1码</source>
        <translation>code key %1</translation>
    </message>
    <message>
        <source>第%1码 %2</source>
        <translation>code key %1: %2</translation>
    </message>
    <message>
        <source>编码 %1：%2</source>
        <translation>Code %1: %2</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>如果您认为本软件的质量不错，使用后收获很大，不妨小额赞助我一下，让我有动力继续写出高质量的软件。</source>
        <translation>If you find this program good and it helps you, a small donation keeps me writing good software.</translation>
    </message>
    <message>
        <source>%1%2 更新时间:%3
一个帮助熟记输入法字根的练习小工具。
基于 Qt %4 编写，标题栏图标来自 Font Awesome。</source>
        <translation>%1%2, updated %3
A small trainer for learning the radicals of an input method.
Written with Qt %4; title bar icons from Font Awesome.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;从2016/03/27至今已经更新&lt;font color=&apos;red&apos;;&gt;&lt;b&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt; has been updated since 2016/03/27 for &lt;font color=&apos;red&apos;;&gt;&lt;b&gt;</translation>
    </message>
    <message>
        <source>&lt;/b&gt;&lt;/font&gt;天</source>
        <translation>&lt;/b&gt;&lt;/font&gt; days</translation>
    </message>
</context>
<context>
    <name>PastedText</name>
    <message>
        <source>粘贴 %1</source>
        <translation>Pasted %1</translation>
    </message>
    <message>
        <source>文章的名字不能为空。</source>
        <translation>A text&apos;s name cannot be empty.</translation>
    </message>
    <message>
        <source>文章的名字不能以空格或点开头，也不能以空格结尾。</source>
        <translation>A text&apos;s name cannot start with a blank or a dot, nor end with a blank.</translation>
    </message>
    <message>
        <source>文章的名字最多 %1 个字。</source>
        <translation>A text&apos;s name holds at most %1 characters.</translation>
    </message>
    <message>
        <source>文章的名字不能含有 / \ | &lt; &gt; &quot; : * ? 或控制字符。</source>
        <translation>A text&apos;s name cannot hold / \ | &lt; &gt; &quot; : * ? or control characters.</translation>
    </message>
    <message>
        <source>文章的名字不能以点结尾。</source>
        <translation>A text&apos;s name cannot end with a dot.</translation>
    </message>
    <message>
        <source>“%1”是 Windows 留给设备的名字，不能用作文章的名字。</source>
        <translation>“%1” is a name Windows keeps for a device: it cannot name a text.</translation>
    </message>
</context>
<context>
    <name>PracticeController</name>
    <message>
        <source>剪贴板里没有文字。</source>
        <translation>The clipboard holds no text.</translation>
    </message>
    <message>
        <source>剪贴板里的文字没有可以打的字，只有标点、数字或空白。</source>
        <translation>The text on the clipboard has nothing to type: only punctuation, digits or blanks.</translation>
    </message>
    <message>
        <source>无法把粘贴的文章存进字根库的文件夹：%1</source>
        <translation>Cannot keep the pasted text in the library&apos;s folder: %1</translation>
    </message>
    <message>
        <source>粘贴的文字太长，只留下了前 4 MB。</source>
        <translation>The pasted text is too long: only its first 4 MB are kept.</translation>
    </message>
    <message>
        <source>现在没有打开文章。</source>
        <translation>No text is open.</translation>
    </message>
    <message>
        <source>已经有一篇叫“%1”的文章。</source>
        <translation>There is a text called “%1” already.</translation>
    </message>
    <message>
        <source>无法改名：%1</source>
        <translation>Cannot rename: %1</translation>
    </message>
    <message>
        <source>没有哪段文章含有今天要复习的字或薄弱字词。</source>
        <translation>No segment of the texts holds today&apos;s review or the weak entries.</translation>
    </message>
    <message>
        <source>%1 里没有可以打的 UTF-8 文字。</source>
        <translation>%1 holds no UTF-8 text to type.</translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>字词数:%1个</source>
        <translation>Entries: %1</translation>
    </message>
    <message>
        <source>字根数:%1个</source>
        <translation>Radicals: %1</translation>
    </message>
    <message>
        <source>当前字词:第%1个</source>
        <translation>Current: #%1</translation>
    </message>
    <message>
        <source>当前字根:第%1个</source>
        <translation>Current: #%1</translation>
    </message>
    <message>
        <source>字根图片</source>
        <translation>Radical picture</translation>
    </message>
    <message>
        <source>答错了：按了 %1</source>
        <translation>Wrong: pressed %1</translation>
    </message>
    <message>
        <source>答错了</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>练习记录已损坏，已另存为 %1，
新的练习记录已经开始。</source>
        <translation>The practice record was damaged and has been kept as %1;
a new practice record has begun.</translation>
    </message>
    <message>
        <source>练习记录来自更新版本的 Kerudo，原样保留。
本次练习不会被记录。</source>
        <translation>The practice record comes from a newer Kerudo and is left as it is.
This session will not be recorded.</translation>
    </message>
    <message>
        <source>已输入 %1 键，共 %2 键：%3</source>
        <translation>%1 of %2 keys typed: %3</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>没有字体能显示“%1”</source>
        <translation>no font can show &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 中有 %2 行不能练习，已略过：</source>
        <translation>%2 lines of %1 cannot be practised and were skipped:</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>……另有 %1 行</source>
        <translation>…and %1 more lines</translation>
    </message>
    <message>
        <source>字根数:</source>
        <translation>Radicals:</translation>
    </message>
    <message>
        <source>当前字根:</source>
        <translation>Current:</translation>
    </message>
    <message>
        <source>进度:</source>
        <translation>Done:</translation>
    </message>
    <message>
        <source>%1 中有些部分不能练习，已略过：</source>
        <translation>Parts of %1 cannot be practised and were passed over:</translation>
    </message>
    <message>
        <source>……另有 %1 处</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>……共 %1 个</source>
        <translation>… %1 in all</translation>
    </message>
    <message>
        <source>字根库中没有编码的字，打字时跳过：%1</source>
        <translation>Characters without a code in the library, passed over: %1</translation>
    </message>
    <message>
        <source>没有可以输入的字</source>
        <translation>Nothing to type</translation>
    </message>
    <message>
        <source>《%1》打完了。</source>
        <translation>“%1” is done.</translation>
    </message>
    <message>
        <source>速度：%1 字/分</source>
        <translation>Speed: %1 chars/min</translation>
    </message>
    <message>
        <source>用时：%1，%2 个字</source>
        <translation>Time: %1, %2 characters</translation>
    </message>
    <message>
        <source>按错过键的字：%1</source>
        <translation>Characters with a wrong key: %1</translation>
    </message>
    <message>
        <source>%1 %2 秒</source>
        <translation>%1 %2 s</translation>
    </message>
    <message>
        <source>最慢的字：%1</source>
        <translation>Slowest characters: %1</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>练习按错的和最慢的这些字吗？</source>
        <translation>Practise these wrong and slow characters?</translation>
    </message>
    <message>
        <source>今日复习已完成，明天再来</source>
        <translation>Today&apos;s review is done. See you tomorrow</translation>
    </message>
    <message>
        <source>速度 %1 字/分  击键 %2  码长 %3（理论 %4）</source>
        <translation>Speed %1 chars/min  %2 keys/s  Code %3 (fewest %4)</translation>
    </message>
    <message>
        <source>键准 %1%  错字 %2  打词率 %3%  用时 %4  进度 %5/%6</source>
        <translation>Keys right %1%  Wrong %2  As words %3%  Time %4  Done %5/%6</translation>
    </message>
    <message>
        <source>击键：%1 键/秒</source>
        <translation>Keys: %1 a second</translation>
    </message>
    <message>
        <source>码长：%1（理论码长 %2）</source>
        <translation>Code length: %1 (fewest possible %2)</translation>
    </message>
    <message>
        <source>键准：%1%</source>
        <translation>Key accuracy: %1%</translation>
    </message>
    <message>
        <source>错字：%1  打词率：%2%</source>
        <translation>Wrong characters: %1  Typed as words: %2%</translation>
    </message>
    <message>
        <source>第 %1/%2 段，第 %3 遍</source>
        <translation>Segment %1/%2, attempt %3</translation>
    </message>
    <message>
        <source>未达到目标（速度 %1 字/分，键准 %2%），再打一遍。</source>
        <translation>Goal not met (%1 chars/min, %2% keys right): once more.</translation>
    </message>
    <message>
        <source>达到目标。</source>
        <translation>Goal met.</translation>
    </message>
    <message>
        <source>接着打下一段。</source>
        <translation>On to the next segment.</translation>
    </message>
    <message>
        <source>成绩（Ctrl+C 复制）：</source>
        <translation>Result (Ctrl+C copies it):</translation>
    </message>
    <message>
        <source>可以少按键的地方：%1</source>
        <translation>Where fewer keys would do: %1</translation>
    </message>
    <message>
        <source>按「收进可省键词」把它们放进练习内容「可省键词」，今日复习会带它们回来。</source>
        <translation>Press “Collect shorter ways” to put them in the practice set “Shorter ways”; Review brings them back.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>标题栏</source>
        <translation>Title bar</translation>
    </message>
    <message>
        <source>程序图标</source>
        <translation>Program icon</translation>
    </message>
    <message>
        <source>窗口按钮</source>
        <translation>Window buttons</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximise</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>RadicalMapWindow</name>
    <message>
        <source>字根表</source>
        <translation>Radical chart</translation>
    </message>
    <message>
        <source>关闭字根表</source>
        <translation>Close the radical chart</translation>
    </message>
    <message>
        <source>按键位</source>
        <translation>By key</translation>
    </message>
    <message>
        <source>按键位分组着色</source>
        <translation>Colour by key group</translation>
    </message>
    <message>
        <source>错误率</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>按错误率着色</source>
        <translation>Colour by error rate</translation>
    </message>
    <message>
        <source>反应时间</source>
        <translation>Reaction</translation>
    </message>
    <message>
        <source>按反应时间着色</source>
        <translation>Colour by reaction time</translation>
    </message>
    <message>
        <source>保存图片…</source>
        <translation>Save image…</translation>
    </message>
    <message>
        <source>把字根表保存为图片</source>
        <translation>Save the radical chart as a picture</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>打印字根表</source>
        <translation>Print the radical chart</translation>
    </message>
    <message>
        <source>方向键在键位间移动，回车或空格列出键位的字根</source>
        <translation>The arrow keys move between keys; Enter or Space lists the key&apos;s radicals</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>图片保存失败: %1</source>
        <translation>Could not save the picture: %1</translation>
    </message>
</context>
<context>
    <name>RadicalTableModel</name>
    <message>
        <source>从未练习</source>
        <translation>never</translation>
    </message>
    <message>
        <source>字根</source>
        <translation>Radical</translation>
    </message>
    <message>
        <source>编码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>正确率</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>中位反应</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>上次练习</source>
        <translation>Last practised</translation>
    </message>
</context>
<context>
    <name>RecordStatistics</name>
    <message>
        <source>练习记录无法读取。</source>
        <translation>The practice record cannot be read.</translation>
    </message>
</context>
<context>
    <name>SegmentBar</name>
    <message>
        <source>第 %1/%2 段，第 %3 遍</source>
        <translation>Segment %1/%2, attempt %3</translation>
    </message>
    <message>
        <source>重打 (F3)</source>
        <translation>Again (F3)</translation>
    </message>
    <message>
        <source>下一段 (F4)</source>
        <translation>Next segment (F4)</translation>
    </message>
    <message>
        <source>复制成绩</source>
        <translation>Copy result</translation>
    </message>
    <message>
        <source>复制这一段的成绩 (Ctrl+C)</source>
        <translation>Copy this segment&apos;s result line (Ctrl+C)</translation>
    </message>
    <message>
        <source>每段字数</source>
        <translation>Characters a segment</translation>
    </message>
    <message>
        <source>不分段</source>
        <translation>whole text</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source> 字/分</source>
        <translation> chars/min</translation>
    </message>
    <message>
        <source>速度不限</source>
        <translation>any speed</translation>
    </message>
    <message>
        <source>键准 </source>
        <translation>keys right </translation>
    </message>
    <message>
        <source>键准不限</source>
        <translation>any accuracy</translation>
    </message>
    <message>
        <source>目标速度</source>
        <translation>Goal speed</translation>
    </message>
    <message>
        <source>目标键准</source>
        <translation>Goal key accuracy</translation>
    </message>
    <message>
        <source>收进可省键词</source>
        <translation>Collect shorter ways</translation>
    </message>
    <message>
        <source>把这一段可以少按键的词和字放进「可省键词」，今日复习会带它们回来</source>
        <translation>Put the words and characters of this segment that take fewer keys in “Shorter ways”; Review brings them back</translation>
    </message>
</context>
<context>
    <name>ShownNames</name>
    <message>
        <source>全部字根</source>
        <translation>All radicals</translation>
    </message>
    <message>
        <source>薄弱字根</source>
        <translation>Weak radicals</translation>
    </message>
    <message>
        <source>薄弱字词</source>
        <translation>Weak entries</translation>
    </message>
    <message>
        <source>错字收集</source>
        <translation>Mistakes</translation>
    </message>
    <message>
        <source>上次进度</source>
        <translation>Saved place</translation>
    </message>
    <message>
        <source>五笔86</source>
        <translation>Wubi 86</translation>
    </message>
    <message>
        <source>仓颉</source>
        <translation>Cangjie</translation>
    </message>
    <message>
        <source>今日复习</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>文章：%1</source>
        <translation>Text: %1</translation>
    </message>
    <message>
        <source>可省键词</source>
        <translation>Shorter ways</translation>
    </message>
</context>
<context>
    <name>SplitTexts</name>
    <message>
        <source>识别码</source>
        <translation>ID key</translation>
    </message>
    <message>
        <source>识别码 %1</source>
        <translation>ID key %1</translation>
    </message>
    <message>
        <source>这个词还没有核对过的拆分</source>
        <translation>No checked split for this word yet</translation>
    </message>
    <message>
        <source>这个字还没有核对过的拆分</source>
        <translation>No checked split for this character yet</translation>
    </message>
    <message>
        <source>这个编码不按拆分取码</source>
        <translation>This code is not taken from a split</translation>
    </message>
    <message>
        <source>未核对</source>
        <translation>not checked</translation>
    </message>
    <message>
        <source>%1的编码取自：%2</source>
        <translation>The code of %1 is taken from: %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Kerudo 似乎已在运行，却没有回应，它的窗口没能调到前面。请关闭正在运行的 Kerudo 后再打开；若它并未运行，请稍后再试。</source>
        <translation>Kerudo seems to be running already but does not answer: its window could not be brought to the front. Close the running Kerudo and start it again; if none is running, try again in a moment.</translation>
    </message>
</context>
<context>
    <name>StatisticsTexts</name>
    <message>
        <source>%1年%2月%3日</source>
        <translation>%1-%2-%3</translation>
    </message>
    <message>
        <source>%1月%2日</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>（无字符）</source>
        <translation>(no character)</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>%1 (%2) → %3: %4 次</source>
        <translation>%1 (%2) → %3: %4 times</translation>
    </message>
    <message>
        <source>%1：第%2键 %3 → %4：%5 次</source>
        <translation>%1: key %2 %3 → %4: %5 times</translation>
    </message>
    <message>
        <source>连续练习 %1 天</source>
        <translation>%1 days in a row</translation>
    </message>
    <message>
        <source>%1至%2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1：这段时间没有练习</source>
        <translation>%1: no practice in this period</translation>
    </message>
    <message>
        <source>%1：练习 %2 天</source>
        <translation>%1: practised on %2 days</translation>
    </message>
    <message>
        <source>更早的 %1 天：正确率 %2，%3 次</source>
        <translation>The %1 earlier days: accuracy %2, %3 answers</translation>
    </message>
    <message>
        <source>%1：正确率 %2，中位反应 %3，%4 次</source>
        <translation>%1: accuracy %2, median reaction %3, %4 answers</translation>
    </message>
    <message>
        <source>练习记录-%1-%2.csv</source>
        <translation>practice-record-%1-%2.csv</translation>
    </message>
    <message>
        <source>今日待复习 %1 个</source>
        <translation>Due for review today: %1</translation>
    </message>
    <message>
        <source>识别码</source>
        <translation>identification key</translation>
    </message>
    <message>
        <source>%1的%2</source>
        <extracomment>A radical of one character of a word: &quot;国的囗&quot; (the 囗 of 国)</extracomment>
        <translation>%2 of %1</translation>
    </message>
    <message>
        <source>%1：第%2键 %3 %4 → %5：%6 次</source>
        <translation>%1: key %2 %3 %4 → %5: %6 times</translation>
    </message>
    <message>
        <source>%1：这段时间没有打文章</source>
        <translation>%1: no texts typed in this period</translation>
    </message>
    <message>
        <source>%1：打文章 %2 天</source>
        <translation>%1: texts typed on %2 days</translation>
    </message>
    <message>
        <source>更早的 %1 天：%2 字/分，%3 遍</source>
        <translation>The %1 earlier days: %2 chars/min, %3 runs</translation>
    </message>
    <message>
        <source>%1：%2 字/分，正确率 %3，%4 遍</source>
        <translation>%1: %2 chars/min, accuracy %3, %4 runs</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>练习统计</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>关闭练习统计</source>
        <translation>Close the statistics</translation>
    </message>
    <message>
        <source>表头，点击按该列排序</source>
        <translation>Header; click to sort by a column</translation>
    </message>
    <message>
        <source>每日正确率与中位反应</source>
        <translation>Daily accuracy and median reaction</translation>
    </message>
    <message>
        <source>近30天</source>
        <translation>Last 30 days</translation>
    </message>
    <message>
        <source>图表显示近30天</source>
        <translation>Chart the last 30 days</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>图表显示全部日期</source>
        <translation>Chart all days</translation>
    </message>
    <message>
        <source>每日正确率与中位反应时间图</source>
        <translation>Chart of daily accuracy and median reaction time</translation>
    </message>
    <message>
        <source>各字根</source>
        <translation>Radicals</translation>
    </message>
    <message>
        <source>按错的键</source>
        <translation>Keys pressed instead</translation>
    </message>
    <message>
        <source>按错的键，最常见的在前</source>
        <translation>Keys pressed instead, most frequent first</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>把练习记录导出为 CSV 文件</source>
        <translation>Export the practice record as a CSV file</translation>
    </message>
    <message>
        <source>清除记录</source>
        <translation>Clear record</translation>
    </message>
    <message>
        <source>清除本字根库的练习记录</source>
        <translation>Clear the practice record of this library</translation>
    </message>
    <message>
        <source>答题</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>正确率</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>中位反应</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>字/分</source>
        <translation>Chars/min</translation>
    </message>
    <message>
        <source>每分钟打出的字数，按打完的字词计</source>
        <translation>Characters typed a minute, counting finished entries</translation>
    </message>
    <message>
        <source>整词正确率</source>
        <translation>Entry accuracy</translation>
    </message>
    <message>
        <source>没有按错一个键就打完的字词所占的比例</source>
        <translation>Share of entries typed without a wrong key</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>各字根的统计，点击表头排序</source>
        <translation>Statistics of each radical; click a header to sort</translation>
    </message>
    <message>
        <source>答题不会被记录。</source>
        <translation>Answers will not be recorded.</translation>
    </message>
    <message>
        <source>字根库：%1</source>
        <translation>Library: %1</translation>
    </message>
    <message>
        <source>导出练习记录</source>
        <translation>Export the practice record</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>导出失败。</source>
        <translation>Export failed.</translation>
    </message>
    <message>
        <source>确定要清除本字根库的全部练习记录吗？</source>
        <translation>Clear the whole practice record of this library?</translation>
    </message>
    <message>
        <source>清除失败：练习记录无法写入。</source>
        <translation>Clearing failed: the practice record cannot be written.</translation>
    </message>
    <message>
        <source>选“今日复习”练习它们</source>
        <translation>Choose “Review” to practise them</translation>
    </message>
    <message>
        <source>导出已取消，没有写入任何文件。</source>
        <translation>Export cancelled: no file was written.</translation>
    </message>
    <message>
        <source>文章</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>答题或文章的统计</source>
        <translation>Statistics of answers or of texts</translation>
    </message>
    <message>
        <source>打文章的每日速度与正确率</source>
        <translation>Daily speed and accuracy in texts</translation>
    </message>
    <message>
        <source>打文章的每日速度与正确率图</source>
        <translation>Chart of the daily speed and accuracy in texts</translation>
    </message>
    <message>
        <source>各篇文章</source>
        <translation>Texts typed</translation>
    </message>
    <message>
        <source>各篇文章的统计，点击表头排序</source>
        <translation>Statistics of each text; click a header to sort</translation>
    </message>
    <message>
        <source>还没有练过文章。在“练习内容”里选一篇文章来打，这里就会有它的速度。</source>
        <translation>No texts typed yet. Choose a text under “Practice set” and type it: its speed will show here.</translation>
    </message>
    <message>
        <source>向左滚动</source>
        <translation>Scroll left</translation>
    </message>
    <message>
        <source>向右滚动</source>
        <translation>Scroll right</translation>
    </message>
    <message>
        <source>每日击键与码长</source>
        <translation>Keys a second and code length by day</translation>
    </message>
</context>
<context>
    <name>TextDayTableModel</name>
    <message>
        <source>日期</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>速度 (字/分)</source>
        <translation>Speed (chars/min)</translation>
    </message>
    <message>
        <source>击键 (键/秒)</source>
        <translation>Keys a second</translation>
    </message>
    <message>
        <source>码长</source>
        <translation>Code length</translation>
    </message>
    <message>
        <source>理论码长</source>
        <translation>Fewest possible</translation>
    </message>
    <message>
        <source>键准</source>
        <translation>Keys right</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>无法读取：%1</source>
        <translation>Cannot read: %1</translation>
    </message>
    <message>
        <source>文章太长：只练习前 %1 MB</source>
        <translation>The text is too long: only its first %1 MB are practised</translation>
    </message>
    <message>
        <source>不是 UTF-8 文本</source>
        <translation>not UTF-8 text</translation>
    </message>
    <message>
        <source>含有控制字符，已略去</source>
        <translation>control characters, left out</translation>
    </message>
    <message>
        <source>文章是空的</source>
        <translation>The text is empty</translation>
    </message>
</context>
<context>
    <name>TextNameDialog</name>
    <message>
        <source>文章的名字</source>
        <translation>The text&apos;s name</translation>
    </message>
    <message>
        <source>新的名字：</source>
        <translation>New name:</translation>
    </message>
</context>
<context>
    <name>TextTableModel</name>
    <message>
        <source>文章</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>Runs</translation>
    </message>
    <message>
        <source>打完</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>最快 (字/分)</source>
        <translation>Best (chars/min)</translation>
    </message>
    <message>
        <source>最近 (字/分)</source>
        <translation>Latest (chars/min)</translation>
    </message>
    <message>
        <source>最近正确率</source>
        <translation>Latest accuracy</translation>
    </message>
    <message>
        <source>上次练习</source>
        <translation>Last typed</translation>
    </message>
</context>
<context>
    <name>TextView</name>
    <message>
        <source>文章</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>第 %1 个字，共 %2 个</source>
        <translation>Character %1 of %2</translation>
    </message>
</context>
<context>
    <name>TextWindow</name>
    <message>
        <source>文章</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>frmMessageBox</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>提示图标</source>
        <translation>Notice icon</translation>
    </message>
    <message>
        <source>确定要删除吗?</source>
        <translation>Delete it?</translation>
    </message>
    <message>
        <source>按钮</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <source>询问图标</source>
        <translation>Question icon</translation>
    </message>
    <message>
        <source>是(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>否(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>询问</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>错误图标</source>
        <translation>Error icon</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>frmMessageBox2</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>赞助(&amp;O)</source>
        <translation>D&amp;onate</translation>
    </message>
    <message>
        <source>您的鼓励是作者最大的动力</source>
        <translation>Your encouragement keeps the author going</translation>
    </message>
    <message>
        <source>下载地址</source>
        <translation>Download page</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>frmMessageBox3</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>赞助二维码</source>
        <translation>Donation QR code</translation>
    </message>
    <message>
        <source>扫描二维码完成赞助(感谢支持！)</source>
        <translation>Scan the QR code to donate (thank you!)</translation>
    </message>
</context>
</TS>
