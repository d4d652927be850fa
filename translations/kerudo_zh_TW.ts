<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>AnswerRecord</name>
    <message>
        <source>练习记录来自更新版本的 Kerudo：%1，本次练习不会被记录。</source>
        <translation>練習記錄來自更新版本的 Kerudo：%1，本次練習不會被記錄。</translation>
    </message>
    <message>
        <source>无法写入练习记录：%1，答题不会被记录。</source>
        <translation>無法寫入練習記錄：%1，答題不會被記錄。</translation>
    </message>
</context>
<context>
    <name>CharacterSet</name>
    <message>
        <source>行太长</source>
        <translation>行太長</translation>
    </message>
    <message>
        <source>无法读取：%1</source>
        <translation>無法讀取：%1</translation>
    </message>
    <message>
        <source>含有 NUL 字符</source>
        <translation>含有 NUL 字元</translation>
    </message>
    <message>
        <source>不是 UTF-8 文本</source>
        <translation>不是 UTF-8 文字</translation>
    </message>
    <message>
        <source>缺少制表符</source>
        <translation>缺少製表符</translation>
    </message>
    <message>
        <source>字词为空或含有 | 或 /</source>
        <translation>字詞為空或含有 | 或 /</translation>
    </message>
    <message>
        <source>重复的字词：%1</source>
        <translation>重複的字詞：%1</translation>
    </message>
    <message>
        <source>编码为空</source>
        <translation>編碼為空</translation>
    </message>
    <message>
        <source>编码含有不能用键输入的字符：%1</source>
        <translation>編碼含有不能用鍵輸入的字元：%1</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>	白色</source>
        <translation>	白色</translation>
    </message>
    <message>
        <source>	银白色</source>
        <translation>	銀白色</translation>
    </message>
    <message>
        <source>	黑色</source>
        <translation>	黑色</translation>
    </message>
    <message>
        <source>	灰黑色</source>
        <translation>	灰黑色</translation>
    </message>
    <message>
        <source>	蓝色</source>
        <translation>	藍色</translation>
    </message>
    <message>
        <source>	淡蓝色</source>
        <translation>	淡藍色</translation>
    </message>
    <message>
        <source>	灰色</source>
        <translation>	灰色</translation>
    </message>
    <message>
        <source>赞助作者</source>
        <translation>贊助作者</translation>
    </message>
    <message>
        <source>下载地址</source>
        <translation>下載地址</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>风格样式	</source>
        <translation>風格樣式	</translation>
    </message>
    <message>
        <source>帮助	</source>
        <translation>說明	</translation>
    </message>
    <message>
        <source>（自己的）</source>
        <translation>（自己的）</translation>
    </message>
    <message>
        <source>字根库	</source>
        <translation>字根庫	</translation>
    </message>
    <message>
        <source>练习统计	</source>
        <translation>練習統計	</translation>
    </message>
    <message>
        <source>字根表	</source>
        <translation>字根表	</translation>
    </message>
    <message>
        <source>语言	</source>
        <translation>語言	</translation>
    </message>
    <message>
        <source>声音	</source>
        <translation>聲音	</translation>
    </message>
    <message>
        <source>文章	</source>
        <translation>文章	</translation>
    </message>
    <message>
        <source>粘贴文章	Ctrl+V</source>
        <translation>貼上文章	Ctrl+V</translation>
    </message>
    <message>
        <source>重命名文章…</source>
        <translation>重新命名文章…</translation>
    </message>
    <message>
        <source>用文章复习</source>
        <translation>用文章複習</translation>
    </message>
    <message>
        <source>打开文本文件…</source>
        <translation>開啟文字檔…</translation>
    </message>
    <message>
        <source>学习路线	</source>
        <translation>學習路線	</translation>
    </message>
</context>
<context>
    <name>CourseFile</name>
    <message>
        <source>行太长</source>
        <translation>行太長</translation>
    </message>
    <message>
        <source>格式版本 %1 比本程序新：只用了看得懂的行</source>
        <translation>格式版本 %1 比本程式新：只用了看得懂的行</translation>
    </message>
    <message>
        <source>第一行不是 # kerudo-course 1</source>
        <translation>第一行不是 # kerudo-course 1</translation>
    </message>
    <message>
        <source>不是 UTF-8 文本</source>
        <translation>不是 UTF-8 文字</translation>
    </message>
    <message>
        <source>缺少制表符</source>
        <translation>缺少定位字元</translation>
    </message>
    <message>
        <source>不认识的阶段“%1”</source>
        <translation>不認識的階段「%1」</translation>
    </message>
    <message>
        <source>没有练习内容“%1”</source>
        <translation>沒有練習內容「%1」</translation>
    </message>
    <message>
        <source>“%1”重复了</source>
        <translation>「%1」重複了</translation>
    </message>
    <message>
        <source>不认识的目标“%1”</source>
        <translation>不認識的目標「%1」</translation>
    </message>
    <message>
        <source>目标 %1 应在 %2 到 %3 之间</source>
        <translation>目標 %1 應在 %2 到 %3 之間</translation>
    </message>
    <message>
        <source>%1 第 %2 行：%3</source>
        <translation>%1 第 %2 行：%3</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>字根</source>
        <translation>字根</translation>
    </message>
    <message>
        <source>字</source>
        <translation>字</translation>
    </message>
    <message>
        <source>词</source>
        <translation>詞</translation>
    </message>
    <message>
        <source>文章</source>
        <translation>文章</translation>
    </message>
</context>
<context>
    <name>CoursePath</name>
    <message>
        <source>%1% 见过</source>
        <translation>%1% 見過</translation>
    </message>
    <message>
        <source>最近 %1 次正确率 %2%</source>
        <translation>最近 %1 次正確率 %2%</translation>
    </message>
    <message>
        <source>反应 ≤ %1 毫秒</source>
        <translation>反應 ≤ %1 毫秒</translation>
    </message>
    <message>
        <source>≥ %1 字/分</source>
        <translation>≥ %1 字/分</translation>
    </message>
    <message>
        <source>打完一篇，%1，%2</source>
        <translation>打完一篇，%1，%2</translation>
    </message>
    <message>
        <source>%1，%2，%3</source>
        <translation>%1，%2，%3</translation>
    </message>
    <message>
        <source>还没开始</source>
        <translation>還沒開始</translation>
    </message>
    <message>
        <source>正确率 %1%</source>
        <translation>正確率 %1%</translation>
    </message>
    <message>
        <source>打完 %1 篇，%2，%3 字/分</source>
        <translation>打完 %1 篇，%2，%3 字/分</translation>
    </message>
    <message>
        <source>见过 %1/%2</source>
        <translation>見過 %1/%2</translation>
    </message>
    <message>
        <source>反应 %1 毫秒</source>
        <translation>反應 %1 毫秒</translation>
    </message>
    <message>
        <source>未计时</source>
        <translation>未計時</translation>
    </message>
    <message>
        <source>%1 字/分</source>
        <translation>%1 字/分</translation>
    </message>
    <message>
        <source>这个字根库没有学习路线。</source>
        <translation>這個字根庫沒有學習路線。</translation>
    </message>
    <message>
        <source>全部阶段的目标都达到了。</source>
        <translation>全部階段的目標都達到了。</translation>
    </message>
    <message>
        <source>正在学：%1，接下来：%2</source>
        <translation>正在學：%1，接下來：%2</translation>
    </message>
    <message>
        <source>正在学：%1，这是最后一个阶段</source>
        <translation>正在學：%1，這是最後一個階段</translation>
    </message>
    <message>
        <source>练上一天，这里就会按你的速度估计还要多少天。</source>
        <translation>練上一天，這裡就會按你的速度估計還要多少天。</translation>
    </message>
    <message numerus="yes">
        <source>按你的速度，剩下的阶段大约还要 %n 天</source>
        <translation>
            <numerusform>按你的速度，剩下的階段大約還要 %n 天</numerusform>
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
        <translation>目標已達到</translation>
    </message>
    <message>
        <source>正在学</source>
        <translation>正在學</translation>
    </message>
    <message>
        <source>还没到</source>
        <translation>還沒到</translation>
    </message>
    <message>
        <source>学习路线</source>
        <translation>學習路線</translation>
    </message>
    <message>
        <source>阶段</source>
        <translation>階段</translation>
    </message>
    <message>
        <source>类别</source>
        <translation>類別</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>学习路线的阶段</source>
        <translation>學習路線的階段</translation>
    </message>
    <message>
        <source>练这一阶段</source>
        <translation>練這一階段</translation>
    </message>
    <message>
        <source>在主窗口里练选中的阶段</source>
        <translation>在主視窗裡練選中的階段</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>DailyChart</name>
    <message>
        <source>正确率 (%)</source>
        <translation>正確率 (%)</translation>
    </message>
    <message>
        <source>中位反应 (ms)</source>
        <translation>中位反應 (ms)</translation>
    </message>
    <message>
        <source>这段时间没有练习</source>
        <translation>這段時間沒有練習</translation>
    </message>
    <message>
        <source>速度 (字/分)</source>
        <translation>速度 (字/分)</translation>
    </message>
    <message>
        <source>这段时间没有打文章</source>
        <translation>這段時間沒有打文章</translation>
    </message>
</context>
<context>
    <name>DialogForm</name>
    <message>
        <source>内容</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>确定(&amp;O)</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message>
        <source>取消(&amp;C)</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>ExportProgressDialog</name>
    <message>
        <source>导出练习记录</source>
        <translation>匯出練習記錄</translation>
    </message>
    <message>
        <source>正在导出到 %1</source>
        <translation>正在匯出到 %1</translation>
    </message>
    <message>
        <source>导出进度</source>
        <translation>匯出進度</translation>
    </message>
    <message>
        <source>取消导出</source>
        <translation>取消匯出</translation>
    </message>
    <message>
        <source>%1 / %2 条</source>
        <translation>%1 / %2 筆</translation>
    </message>
</context>
<context>
    <name>KeyDetailsPanel</name>
    <message>
        <source>所选键位的字根</source>
        <translation>所選鍵位的字根</translation>
    </message>
    <message>
        <source>点击键位
查看字根</source>
        <translation>點選鍵位
查看字根</translation>
    </message>
    <message>
        <source>%1 键
%2 个字根</source>
        <translation>%1 鍵
%2 個字根</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>保存进度</source>
        <translation>儲存進度</translation>
    </message>
    <message>
        <source>已输入的编码</source>
        <translation>已輸入的編碼</translation>
    </message>
    <message>
        <source>编码提示：%1</source>
        <translation>編碼提示：%1</translation>
    </message>
    <message>
        <source>编码提示</source>
        <translation>編碼提示</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>儲存成功</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>儲存失敗</translation>
    </message>
    <message>
        <source>无法保存设置到 %1。
错字收集和练习进度现在不会被保存。</source>
        <translation>無法儲存設定到 %1。
錯字收集和練習進度現在不會被儲存。</translation>
    </message>
    <message>
        <source>拆分</source>
        <translation>拆分</translation>
    </message>
    <message>
        <source>打开文本文件</source>
        <translation>開啟文字檔</translation>
    </message>
    <message>
        <source>文本文件 (*.txt *.text);;所有文件 (*)</source>
        <translation>文字檔 (*.txt *.text);;所有檔案 (*)</translation>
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
        <translation>課程檔案裡有些行沒有用上，其餘的照常：
%1</translation>
    </message>
    <message>
        <source>“%1”的目标达到了。接着练“%2”吗？</source>
        <translation>「%1」的目標達到了。接著練「%2」嗎？</translation>
    </message>
</context>
<context>
    <name>MainWindowForm</name>
    <message>
        <source>调整窗口大小</source>
        <translation>調整視窗大小</translation>
    </message>
    <message>
        <source>练习区</source>
        <translation>練習區</translation>
    </message>
    <message>
        <source>练习</source>
        <translation>練習</translation>
    </message>
    <message>
        <source>字根图片</source>
        <translation>字根圖片</translation>
    </message>
    <message>
        <source>编码提示</source>
        <translation>編碼提示</translation>
    </message>
    <message>
        <source>已输入的编码</source>
        <translation>已輸入的編碼</translation>
    </message>
    <message>
        <source>编码输入框</source>
        <translation>編碼輸入框</translation>
    </message>
    <message>
        <source>按下图中字根的编码键，每按一键立即判断</source>
        <translation>按下圖中字根的編碼鍵，每按一鍵立即判斷</translation>
    </message>
    <message>
        <source>练习内容</source>
        <translation>練習內容</translation>
    </message>
    <message>
        <source>显示这个字根应按的键</source>
        <translation>顯示這個字根應按的鍵</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>跳过这个字根，显示下一个</source>
        <translation>跳過這個字根，顯示下一個</translation>
    </message>
    <message>
        <source>乱序</source>
        <translation>亂序</translation>
    </message>
    <message>
        <source>重新打乱顺序，从第一个字根开始</source>
        <translation>重新打亂順序，從第一個字根開始</translation>
    </message>
    <message>
        <source>保存进度</source>
        <translation>儲存進度</translation>
    </message>
    <message>
        <source>记住顺序和位置，以后选择上次进度接着练习</source>
        <translation>記住順序和位置，以後選擇上次進度接著練習</translation>
    </message>
    <message>
        <source>字根数:</source>
        <translation>字根數:</translation>
    </message>
    <message>
        <source>当前字根:</source>
        <translation>目前字根:</translation>
    </message>
    <message>
        <source>练习内容:</source>
        <translation>練習內容:</translation>
    </message>
    <message>
        <source>进度:</source>
        <translation>進度:</translation>
    </message>
    <message>
        <source>编码提示:</source>
        <translation>編碼提示:</translation>
    </message>
    <message>
        <source>拆分</source>
        <translation>拆分</translation>
    </message>
</context>
<context>
    <name>MapRenderer</name>
    <message>
        <source>其他</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>未练习</source>
        <translation>未練習</translation>
    </message>
    <message>
        <source>正确率 %1%</source>
        <translation>正確率 %1%</translation>
    </message>
    <message>
        <source>中位反应 %1 ms</source>
        <translation>中位反應 %1 ms</translation>
    </message>
    <message>
        <source>识别码</source>
        <translation>識別碼</translation>
    </message>
</context>
<context>
    <name>MapTexts</name>
    <message>
        <source>未练习</source>
        <translation>未練習</translation>
    </message>
    <message>
        <source>正确率 %1%</source>
        <translation>正確率 %1%</translation>
    </message>
    <message>
        <source>中位反应 %1 ms</source>
        <translation>中位反應 %1 ms</translation>
    </message>
    <message>
        <source>图片过大</source>
        <translation>圖片過大</translation>
    </message>
    <message>
        <source>无法读取</source>
        <translation>無法讀取</translation>
    </message>
    <message>
        <source>%1 键：%2</source>
        <translation>%1 鍵：%2</translation>
    </message>
    <message>
        <source>无字根</source>
        <translation>無字根</translation>
    </message>
    <message>
        <source>第%1码</source>
        <translation>第%1碼</translation>
    </message>
    <message>
        <source>第%1码 %2</source>
        <translation>第%1碼 %2</translation>
    </message>
    <message>
        <source>编码 %1：%2</source>
        <translation>編碼 %1：%2</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>如果您认为本软件的质量不错，使用后收获很大，不妨小额赞助我一下，让我有动力继续写出高质量的软件。</source>
        <translation>如果您認為本軟體的品質不錯，使用後收穫很大，不妨小額贊助我一下，讓我有動力繼續寫出高品質的軟體。</translation>
    </message>
    <message>
        <source>%1%2 更新时间:%3
一个帮助熟记输入法字根的练习小工具。
基于 Qt %4 编写，标题栏图标来自 Font Awesome。</source>
        <translation>%1%2 更新時間:%3
一個幫助熟記輸入法字根的練習小工具。
以 Qt %4 編寫，標題列圖示來自 Font Awesome。</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;从2016/03/27至今已经更新&lt;font color=&apos;red&apos;;&gt;&lt;b&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;從2016/03/27至今已經更新&lt;font color=&apos;red&apos;;&gt;&lt;b&gt;</translation>
    </message>
    <message>
        <source>&lt;/b&gt;&lt;/font&gt;天</source>
        <translation>&lt;/b&gt;&lt;/font&gt;天</translation>
    </message>
</context>
<context>
    <name>PastedText</name>
    <message>
        <source>粘贴 %1</source>
        <translation>貼上 %1</translation>
    </message>
    <message>
        <source>文章的名字不能为空。</source>
        <translation>文章的名字不能為空。</translation>
    </message>
    <message>
        <source>文章的名字不能以空格或点开头，也不能以空格结尾。</source>
        <translation>文章的名字不能以空格或點開頭，也不能以空格結尾。</translation>
    </message>
    <message>
        <source>文章的名字最多 %1 个字。</source>
        <translation>文章的名字最多 %1 個字。</translation>
    </message>
    <message>
        <source>文章的名字不能含有 / \ | &lt; &gt; &quot; : * ? 或控制字符。</source>
        <translation>文章的名字不能含有 / \ | &lt; &gt; &quot; : * ? 或控制字元。</translation>
    </message>
    <message>
        <source>文章的名字不能以点结尾。</source>
        <translation>文章的名字不能以點結尾。</translation>
    </message>
    <message>
        <source>“%1”是 Windows 留给设备的名字，不能用作文章的名字。</source>
        <translation>“%1”是 Windows 留給裝置的名字，不能用作文章的名字。</translation>
    </message>
</context>
<context>
    <name>PracticeController</name>
    <message>
        <source>剪贴板里没有文字。</source>
        <translation>剪貼簿裡沒有文字。</translation>
    </message>
    <message>
        <source>剪贴板里的文字没有可以打的字，只有标点、数字或空白。</source>
        <translation>剪貼簿裡的文字沒有可以打的字，只有標點、數字或空白。</translation>
    </message>
    <message>
        <source>无法把粘贴的文章存进字根库的文件夹：%1</source>
        <translation>無法把貼上的文章存進字根庫的資料夾：%1</translation>
    </message>
    <message>
        <source>粘贴的文字太长，只留下了前 4 MB。</source>
        <translation>貼上的文字太長，只留下了前 4 MB。</translation>
    </message>
    <message>
        <source>现在没有打开文章。</source>
        <translation>現在沒有開啟文章。</translation>
    </message>
    <message>
        <source>已经有一篇叫“%1”的文章。</source>
        <translation>已經有一篇叫「%1」的文章。</translation>
    </message>
    <message>
        <source>无法改名：%1</source>
        <translation>無法改名：%1</translation>
    </message>
    <message>
        <source>没有哪段文章含有今天要复习的字或薄弱字词。</source>
        <translation>沒有哪段文章含有今天要複習的字或薄弱字詞。</translation>
    </message>
    <message>
        <source>%1 里没有可以打的 UTF-8 文字。</source>
        <translation>%1 裡沒有可以打的 UTF-8 文字。</translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>字词数:%1个</source>
        <translation>字詞數:%1個</translation>
    </message>
    <message>
        <source>字根数:%1个</source>
        <translation>字根數:%1個</translation>
    </message>
    <message>
        <source>当前字词:第%1个</source>
        <translation>目前字詞:第%1個</translation>
    </message>
    <message>
        <source>当前字根:第%1个</source>
        <translation>目前字根:第%1個</translation>
    </message>
    <message>
        <source>字根图片</source>
        <translation>字根圖片</translation>
    </message>
    <message>
        <source>答错了：按了 %1</source>
        <translation>答錯了：按了 %1</translation>
    </message>
    <message>
        <source>答错了</source>
        <translation>答錯了</translation>
    </message>
    <message>
        <source>练习记录已损坏，已另存为 %1，
新的练习记录已经开始。</source>
        <translation>練習記錄已損壞，已另存為 %1，
新的練習記錄已經開始。</translation>
    </message>
    <message>
        <source>练习记录来自更新版本的 Kerudo，原样保留。
本次练习不会被记录。</source>
        <translation>練習記錄來自更新版本的 Kerudo，原樣保留。
本次練習不會被記錄。</translation>
    </message>
    <message>
        <source>已输入 %1 键，共 %2 键：%3</source>
        <translation>已輸入 %1 鍵，共 %2 鍵：%3</translation>
    </message>
    <message>
        <source>无</source>
        <translation>無</translation>
    </message>
    <message>
        <source>没有字体能显示“%1”</source>
        <translation>沒有字型能顯示「%1」</translation>
    </message>
    <message>
        <source>%1 中有 %2 行不能练习，已略过：</source>
        <translation>%1 中有 %2 行不能練習，已略過：</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>……另有 %1 行</source>
        <translation>……另有 %1 行</translation>
    </message>
    <message>
        <source>字根数:</source>
        <translation>字根數:</translation>
    </message>
    <message>
        <source>当前字根:</source>
        <translation>目前字根:</translation>
    </message>
    <message>
        <source>进度:</source>
        <translation>進度:</translation>
    </message>
    <message>
        <source>%1 中有些部分不能练习，已略过：</source>
        <translation>%1 中有些部分不能練習，已略過：</translation>
    </message>
    <message>
        <source>……另有 %1 处</source>
        <translation>……另有 %1 處</translation>
    </message>
    <message>
        <source>……共 %1 个</source>
        <translation>……共 %1 個</translation>
    </message>
    <message>
        <source>字根库中没有编码的字，打字时跳过：%1</source>
        <translation>字根庫中沒有編碼的字，打字時跳過：%1</translation>
    </message>
    <message>
        <source>没有可以输入的字</source>
        <translation>沒有可以輸入的字</translation>
    </message>
    <message>
        <source>《%1》打完了。</source>
        <translation>《%1》打完了。</translation>
    </message>
    <message>
        <source>速度：%1 字/分</source>
        <translation>速度：%1 字/分</translation>
    </message>
    <message>
        <source>用时：%1，%2 个字</source>
        <translation>用時：%1，%2 個字</translation>
    </message>
    <message>
        <source>按错过键的字：%1</source>
        <translation>按錯過鍵的字：%1</translation>
    </message>
    <message>
        <source>%1 %2 秒</source>
        <translation>%1 %2 秒</translation>
    </message>
    <message>
        <source>最慢的字：%1</source>
        <translation>最慢的字：%1</translation>
    </message>
    <message>
        <source>，</source>
        <translation>，</translation>
    </message>
    <message>
        <source>练习按错的和最慢的这些字吗？</source>
        <translation>練習按錯的和最慢的這些字嗎？</translation>
    </message>
    <message>
        <source>今日复习已完成，明天再来</source>
        <translation>今日複習已完成，明天再來</translation>
    </message>
    <message>
        <source>速度 %1 字/分  击键 %2  码长 %3（理论 %4）</source>
        <translation>速度 %1 字/分  擊鍵 %2  碼長 %3（理論 %4）</translation>
    </message>
    <message>
        <source>键准 %1%  错字 %2  打词率 %3%  用时 %4  进度 %5/%6</source>
        <translation>鍵準 %1%  錯字 %2  打詞率 %3%  用時 %4  進度 %5/%6</translation>
    </message>
    <message>
        <source>击键：%1 键/秒</source>
        <translation>擊鍵：%1 鍵/秒</translation>
    </message>
    <message>
        <source>码长：%1（理论码长 %2）</source>
        <translation>碼長：%1（理論碼長 %2）</translation>
    </message>
    <message>
        <source>键准：%1%</source>
        <translation>鍵準：%1%</translation>
    </message>
    <message>
        <source>错字：%1  打词率：%2%</source>
        <translation>錯字：%1  打詞率：%2%</translation>
    </message>
    <message>
        <source>第 %1/%2 段，第 %3 遍</source>
        <translation>第 %1/%2 段，第 %3 遍</translation>
    </message>
    <message>
        <source>未达到目标（速度 %1 字/分，键准 %2%），再打一遍。</source>
        <translation>未達到目標（速度 %1 字/分，鍵準 %2%），再打一遍。</translation>
    </message>
    <message>
        <source>达到目标。</source>
        <translation>達到目標。</translation>
    </message>
    <message>
        <source>接着打下一段。</source>
        <translation>接著打下一段。</translation>
    </message>
    <message>
        <source>成绩（Ctrl+C 复制）：</source>
        <translation>成績（Ctrl+C 複製）：</translation>
    </message>
    <message>
        <source>可以少按键的地方：%1</source>
        <translation>可以少按鍵的地方：%1</translation>
    </message>
    <message>
        <source>按「收进可省键词」把它们放进练习内容「可省键词」，今日复习会带它们回来。</source>
        <translation>按「收進可省鍵詞」把它們放進練習內容「可省鍵詞」，今日複習會帶它們回來。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>标题栏</source>
        <translation>標題列</translation>
    </message>
    <message>
        <source>程序图标</source>
        <translation>程式圖示</translation>
    </message>
    <message>
        <source>窗口按钮</source>
        <translation>視窗按鈕</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>RadicalMapWindow</name>
    <message>
        <source>字根表</source>
        <translation>字根表</translation>
    </message>
    <message>
        <source>关闭字根表</source>
        <translation>關閉字根表</translation>
    </message>
    <message>
        <source>按键位</source>
        <translation>按鍵位</translation>
    </message>
    <message>
        <source>按键位分组着色</source>
        <translation>按鍵位分組著色</translation>
    </message>
    <message>
        <source>错误率</source>
        <translation>錯誤率</translation>
    </message>
    <message>
        <source>按错误率着色</source>
        <translation>按錯誤率著色</translation>
    </message>
    <message>
        <source>反应时间</source>
        <translation>反應時間</translation>
    </message>
    <message>
        <source>按反应时间着色</source>
        <translation>按反應時間著色</translation>
    </message>
    <message>
        <source>保存图片…</source>
        <translation>儲存圖片…</translation>
    </message>
    <message>
        <source>把字根表保存为图片</source>
        <translation>把字根表儲存為圖片</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>列印…</translation>
    </message>
    <message>
        <source>打印字根表</source>
        <translation>列印字根表</translation>
    </message>
    <message>
        <source>方向键在键位间移动，回车或空格列出键位的字根</source>
        <translation>方向鍵在鍵位間移動，Enter 或空白鍵列出鍵位的字根</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>儲存圖片</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>PNG 圖片 (*.png)</translation>
    </message>
    <message>
        <source>图片保存失败: %1</source>
        <translation>圖片儲存失敗: %1</translation>
    </message>
</context>
<context>
    <name>RadicalTableModel</name>
    <message>
        <source>从未练习</source>
        <translation>從未練習</translation>
    </message>
    <message>
        <source>字根</source>
        <translation>字根</translation>
    </message>
    <message>
        <source>编码</source>
        <translation>編碼</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>次數</translation>
    </message>
    <message>
        <source>正确率</source>
        <translation>正確率</translation>
    </message>
    <message>
        <source>中位反应</source>
        <translation>中位反應</translation>
    </message>
    <message>
        <source>上次练习</source>
        <translation>上次練習</translation>
    </message>
</context>
<context>
    <name>RecordStatistics</name>
    <message>
        <source>练习记录无法读取。</source>
        <translation>練習記錄無法讀取。</translation>
    </message>
</context>
<context>
    <name>SegmentBar</name>
    <message>
        <source>第 %1/%2 段，第 %3 遍</source>
        <translation>第 %1/%2 段，第 %3 遍</translation>
    </message>
    <message>
        <source>重打 (F3)</source>
        <translation>重打 (F3)</translation>
    </message>
    <message>
        <source>下一段 (F4)</source>
        <translation>下一段 (F4)</translation>
    </message>
    <message>
        <source>复制成绩</source>
        <translation>複製成績</translation>
    </message>
    <message>
        <source>复制这一段的成绩 (Ctrl+C)</source>
        <translation>複製這一段的成績 (Ctrl+C)</translation>
    </message>
    <message>
        <source>每段字数</source>
        <translation>每段字數</translation>
    </message>
    <message>
        <source>不分段</source>
        <translation>不分段</translation>
    </message>
    <message>
        <source>目标</source>
        <translation>目標</translation>
    </message>
    <message>
        <source> 字/分</source>
        <translation> 字/分</translation>
    </message>
    <message>
        <source>速度不限</source>
        <translation>速度不限</translation>
    </message>
    <message>
        <source>键准 </source>
        <translation>鍵準 </translation>
    </message>
    <message>
        <source>键准不限</source>
        <translation>鍵準不限</translation>
    </message>
    <message>
        <source>目标速度</source>
        <translation>目標速度</translation>
    </message>
    <message>
        <source>目标键准</source>
        <translation>目標鍵準</translation>
    </message>
    <message>
        <source>收进可省键词</source>
        <translation>收進可省鍵詞</translation>
    </message>
    <message>
        <source>把这一段可以少按键的词和字放进「可省键词」，今日复习会带它们回来</source>
        <translation>把這一段可以少按鍵的詞和字放進「可省鍵詞」，今日複習會帶它們回來</translation>
    </message>
</context>
<context>
    <name>ShownNames</name>
    <message>
        <source>全部字根</source>
        <translation>全部字根</translation>
    </message>
    <message>
        <source>薄弱字根</source>
        <translation>薄弱字根</translation>
    </message>
    <message>
        <source>薄弱字词</source>
        <translation>薄弱字詞</translation>
    </message>
    <message>
        <source>错字收集</source>
        <translation>錯字收集</translation>
    </message>
    <message>
        <source>上次进度</source>
        <translation>上次進度</translation>
    </message>
    <message>
        <source>五笔86</source>
        <translation>五筆86</translation>
    </message>
    <message>
        <source>仓颉</source>
        <translation>倉頡</translation>
    </message>
    <message>
        <source>今日复习</source>
        <translation>今日複習</translation>
    </message>
    <message>
        <source>文章：%1</source>
        <translation>文章：%1</translation>
    </message>
    <message>
        <source>可省键词</source>
        <translation>可省鍵詞</translation>
    </message>
</context>
<context>
    <name>SplitTexts</name>
    <message>
        <source>识别码</source>
        <translation>識別碼</translation>
    </message>
    <message>
        <source>识别码 %1</source>
        <translation>識別碼 %1</translation>
    </message>
    <message>
        <source>这个词还没有核对过的拆分</source>
        <translation>這個詞還沒有核對過的拆分</translation>
    </message>
    <message>
        <source>这个字还没有核对过的拆分</source>
        <translation>這個字還沒有核對過的拆分</translation>
    </message>
    <message>
        <source>这个编码不按拆分取码</source>
        <translation>這個編碼不按拆分取碼</translation>
    </message>
    <message>
        <source>未核对</source>
        <translation>未核對</translation>
    </message>
    <message>
        <source>%1的编码取自：%2</source>
        <translation>%1的編碼取自：%2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Kerudo 似乎已在运行，却没有回应，它的窗口没能调到前面。请关闭正在运行的 Kerudo 后再打开；若它并未运行，请稍后再试。</source>
        <translation>Kerudo 似乎已在執行，卻沒有回應，它的視窗沒能調到前面。請關閉正在執行的 Kerudo 後再開啟；若它並未執行，請稍後再試。</translation>
    </message>
</context>
<context>
    <name>StatisticsTexts</name>
    <message>
        <source>%1年%2月%3日</source>
        <translation>%1年%2月%3日</translation>
    </message>
    <message>
        <source>%1月%2日</source>
        <translation>%1月%2日</translation>
    </message>
    <message>
        <source>（无字符）</source>
        <translation>（無字元）</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>空白鍵</translation>
    </message>
    <message>
        <source>%1 (%2) → %3: %4 次</source>
        <translation>%1 (%2) → %3: %4 次</translation>
    </message>
    <message>
        <source>%1：第%2键 %3 → %4：%5 次</source>
        <translation>%1：第%2鍵 %3 → %4：%5 次</translation>
    </message>
    <message>
        <source>连续练习 %1 天</source>
        <translation>連續練習 %1 天</translation>
    </message>
    <message>
        <source>%1至%2</source>
        <translation>%1至%2</translation>
    </message>
    <message>
        <source>%1：这段时间没有练习</source>
        <translation>%1：這段時間沒有練習</translation>
    </message>
    <message>
        <source>%1：练习 %2 天</source>
        <translation>%1：練習 %2 天</translation>
    </message>
    <message>
        <source>更早的 %1 天：正确率 %2，%3 次</source>
        <translation>更早的 %1 天：正確率 %2，%3 次</translation>
    </message>
    <message>
        <source>%1：正确率 %2，中位反应 %3，%4 次</source>
        <translation>%1：正確率 %2，中位反應 %3，%4 次</translation>
    </message>
    <message>
        <source>练习记录-%1-%2.csv</source>
        <translation>練習記錄-%1-%2.csv</translation>
    </message>
    <message>
        <source>今日待复习 %1 个</source>
        <translation>今日待複習 %1 個</translation>
    </message>
    <message>
        <source>识别码</source>
        <translation>識別碼</translation>
    </message>
    <message>
        <source>%1的%2</source>
        <extracomment>A radical of one character of a word: &quot;国的囗&quot; (the 囗 of 国)</extracomment>
        <translation>%1的%2</translation>
    </message>
    <message>
        <source>%1：第%2键 %3 %4 → %5：%6 次</source>
        <translation>%1：第%2鍵 %3 %4 → %5：%6 次</translation>
    </message>
    <message>
        <source>%1：这段时间没有打文章</source>
        <translation>%1：這段時間沒有打文章</translation>
    </message>
    <message>
        <source>%1：打文章 %2 天</source>
        <translation>%1：打文章 %2 天</translation>
    </message>
    <message>
        <source>更早的 %1 天：%2 字/分，%3 遍</source>
        <translation>更早的 %1 天：%2 字/分，%3 遍</translation>
    </message>
    <message>
        <source>%1：%2 字/分，正确率 %3，%4 遍</source>
        <translation>%1：%2 字/分，正確率 %3，%4 遍</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>练习统计</source>
        <translation>練習統計</translation>
    </message>
    <message>
        <source>关闭练习统计</source>
        <translation>關閉練習統計</translation>
    </message>
    <message>
        <source>表头，点击按该列排序</source>
        <translation>表頭，點選按該列排序</translation>
    </message>
    <message>
        <source>每日正确率与中位反应</source>
        <translation>每日正確率與中位反應</translation>
    </message>
    <message>
        <source>近30天</source>
        <translation>近30天</translation>
    </message>
    <message>
        <source>图表显示近30天</source>
        <translation>圖表顯示近30天</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>图表显示全部日期</source>
        <translation>圖表顯示全部日期</translation>
    </message>
    <message>
        <source>每日正确率与中位反应时间图</source>
        <translation>每日正確率與中位反應時間圖</translation>
    </message>
    <message>
        <source>各字根</source>
        <translation>各字根</translation>
    </message>
    <message>
        <source>按错的键</source>
        <translation>按錯的鍵</translation>
    </message>
    <message>
        <source>按错的键，最常见的在前</source>
        <translation>按錯的鍵，最常見的在前</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>匯出…</translation>
    </message>
    <message>
        <source>把练习记录导出为 CSV 文件</source>
        <translation>把練習記錄匯出為 CSV 檔案</translation>
    </message>
    <message>
        <source>清除记录</source>
        <translation>清除記錄</translation>
    </message>
    <message>
        <source>清除本字根库的练习记录</source>
        <translation>清除本字根庫的練習記錄</translation>
    </message>
    <message>
        <source>答题</source>
        <translation>答題</translation>
    </message>
    <message>
        <source>正确率</source>
        <translation>正確率</translation>
    </message>
    <message>
        <source>中位反应</source>
        <translation>中位反應</translation>
    </message>
    <message>
        <source>字/分</source>
        <translation>字/分</translation>
    </message>
    <message>
        <source>每分钟打出的字数，按打完的字词计</source>
        <translation>每分鐘打出的字數，按打完的字詞計</translation>
    </message>
    <message>
        <source>整词正确率</source>
        <translation>整詞正確率</translation>
    </message>
    <message>
        <source>没有按错一个键就打完的字词所占的比例</source>
        <translation>沒有按錯一個鍵就打完的字詞所佔的比例</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>各字根的统计，点击表头排序</source>
        <translation>各字根的統計，點選表頭排序</translation>
    </message>
    <message>
        <source>答题不会被记录。</source>
        <translation>答題不會被記錄。</translation>
    </message>
    <message>
        <source>字根库：%1</source>
        <translation>字根庫：%1</translation>
    </message>
    <message>
        <source>导出练习记录</source>
        <translation>匯出練習記錄</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV 檔案 (*.csv)</translation>
    </message>
    <message>
        <source>导出失败。</source>
        <translation>匯出失敗。</translation>
    </message>
    <message>
        <source>确定要清除本字根库的全部练习记录吗？</source>
        <translation>確定要清除本字根庫的全部練習記錄嗎？</translation>
    </message>
    <message>
        <source>清除失败：练习记录无法写入。</source>
        <translation>清除失敗：練習記錄無法寫入。</translation>
    </message>
    <message>
        <source>选“今日复习”练习它们</source>
        <translation>選「今日複習」練習它們</translation>
    </message>
    <message>
        <source>导出已取消，没有写入任何文件。</source>
        <translation>匯出已取消，沒有寫入任何檔案。</translation>
    </message>
    <message>
        <source>文章</source>
        <translation>文章</translation>
    </message>
    <message>
        <source>答题或文章的统计</source>
        <translation>答題或文章的統計</translation>
    </message>
    <message>
        <source>打文章的每日速度与正确率</source>
        <translation>打文章的每日速度與正確率</translation>
    </message>
    <message>
        <source>打文章的每日速度与正确率图</source>
        <translation>打文章的每日速度與正確率圖</translation>
    </message>
    <message>
        <source>各篇文章</source>
        <translation>各篇文章</translation>
    </message>
    <message>
        <source>各篇文章的统计，点击表头排序</source>
        <translation>各篇文章的統計，點擊表頭排序</translation>
    </message>
    <message>
        <source>还没有练过文章。在“练习内容”里选一篇文章来打，这里就会有它的速度。</source>
        <translation>還沒有練過文章。在「練習內容」裡選一篇文章來打，這裡就會有它的速度。</translation>
    </message>
    <message>
        <source>向左滚动</source>
        <translation>向左捲動</translation>
    </message>
    <message>
        <source>向右滚动</source>
        <translation>向右捲動</translation>
    </message>
    <message>
        <source>每日击键与码长</source>
        <translation>每日擊鍵與碼長</translation>
    </message>
</context>
<context>
    <name>TextDayTableModel</name>
    <message>
        <source>日期</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>速度 (字/分)</source>
        <translation>速度 (字/分)</translation>
    </message>
    <message>
        <source>击键 (键/秒)</source>
        <translation>擊鍵 (鍵/秒)</translation>
    </message>
    <message>
        <source>码长</source>
        <translation>碼長</translation>
    </message>
    <message>
        <source>理论码长</source>
        <translation>理論碼長</translation>
    </message>
    <message>
        <source>键准</source>
        <translation>鍵準</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>无法读取：%1</source>
        <translation>無法讀取：%1</translation>
    </message>
    <message>
        <source>文章太长：只练习前 %1 MB</source>
        <translation>文章太長：只練習前 %1 MB</translation>
    </message>
    <message>
        <source>不是 UTF-8 文本</source>
        <translation>不是 UTF-8 文字</translation>
    </message>
    <message>
        <source>含有控制字符，已略去</source>
        <translation>含有控制字元，已略去</translation>
    </message>
    <message>
        <source>文章是空的</source>
        <translation>文章是空的</translation>
    </message>
</context>
<context>
    <name>TextNameDialog</name>
    <message>
        <source>文章的名字</source>
        <translation>文章的名字</translation>
    </message>
    <message>
        <source>新的名字：</source>
        <translation>新的名字：</translation>
    </message>
</context>
<context>
    <name>TextTableModel</name>
    <message>
        <source>文章</source>
        <translation>文章</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>次數</translation>
    </message>
    <message>
        <source>打完</source>
        <translation>打完</translation>
    </message>
    <message>
        <source>最快 (字/分)</source>
        <translation>最快 (字/分)</translation>
    </message>
    <message>
        <source>最近 (字/分)</source>
        <translation>最近 (字/分)</translation>
    </message>
    <message>
        <source>最近正确率</source>
        <translation>最近正確率</translation>
    </message>
    <message>
        <source>上次练习</source>
        <translation>上次練習</translation>
    </message>
</context>
<context>
    <name>TextView</name>
    <message>
        <source>文章</source>
        <translation>文章</translation>
    </message>
    <message>
        <source>第 %1 个字，共 %2 个</source>
        <translation>第 %1 個字，共 %2 個</translation>
    </message>
</context>
<context>
    <name>TextWindow</name>
    <message>
        <source>文章</source>
        <translation>文章</translation>
    </message>
</context>
<context>
    <name>frmMessageBox</name>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>提示图标</source>
        <translation>提示圖示</translation>
    </message>
    <message>
        <source>确定要删除吗?</source>
        <translation>確定要刪除嗎?</translation>
    </message>
    <message>
        <source>按钮</source>
        <translation>按鈕</translation>
    </message>
    <message>
        <source>询问图标</source>
        <translation>詢問圖示</translation>
    </message>
    <message>
        <source>是(&amp;Y)</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>否(&amp;N)</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>询问</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>错误图标</source>
        <translation>錯誤圖示</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>錯誤</translation>
    </message>
</context>
<context>
    <name>frmMessageBox2</name>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>赞助(&amp;O)</source>
        <translation>贊助(&amp;O)</translation>
    </message>
    <message>
        <source>您的鼓励是作者最大的动力</source>
        <translation>您的鼓勵是作者最大的動力</translation>
    </message>
    <message>
        <source>下载地址</source>
        <translation>下載地址</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>關於</translation>
    </message>
</context>
<context>
    <name>frmMessageBox3</name>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>赞助二维码</source>
        <translation>贊助 QR 碼</translation>
    </message>
    <message>
        <source>扫描二维码完成赞助(感谢支持！)</source>
        <translation>掃描 QR 碼完成贊助(感謝支持！)</translation>
    </message>
</context>
</TS>
