<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutText</name>
    <message>
        <source>Kivora %1. Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later), without any warranty; see the LICENSE file.
Uses Qt %2, libcurl %3 and QtKeychain; the preview loads libvlc 3 when it first plays.</source>
        <translation>Kivora %1。依据 GNU 通用公共许可证第 3 版或任何更高版本（GPL-3.0-or-later）发布的自由软件，不提供任何担保；参见 LICENSE 文件。
使用 Qt %2、libcurl %3 和 QtKeychain；预览在首次播放时加载 libvlc 3。</translation>
    </message>
</context>
<context>
    <name>ActionTable</name>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Replaces the list with a .uiptv, .m3u, .cfg or .txt file</source>
        <translation>用 .uiptv、.m3u、.cfg 或 .txt 文件替换列表</translation>
    </message>
    <message>
        <source>Syncronize</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Merges a file into the list: services of the same name are updated, the others added</source>
        <translation>将文件合并到列表中：同名服务被更新，其余的被添加</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Fetches the receiver&apos;s list over FTP and opens it</source>
        <translation>通过 FTP 获取接收机的列表并打开</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Saves the list for the Velta (.uiptv), TM210 or TM260 (.cfg) receiver</source>
        <translation>为 Velta（.uiptv）、TM210 或 TM260（.cfg）接收机保存列表</translation>
    </message>
    <message>
        <source>Add service</source>
        <translation>添加服务</translation>
    </message>
    <message>
        <source>Adds a service after the selected one</source>
        <translation>在所选服务之后添加一个服务</translation>
    </message>
    <message>
        <source>Edit service</source>
        <translation>编辑服务</translation>
    </message>
    <message>
        <source>Edits the selected service; a double-click on a row does the same</source>
        <translation>编辑所选服务；双击某一行效果相同</translation>
    </message>
    <message>
        <source>Delete service</source>
        <translation>删除服务</translation>
    </message>
    <message>
        <source>Deletes the selected services</source>
        <translation>删除所选服务</translation>
    </message>
    <message>
        <source>Move Row Up</source>
        <translation>上移一行</translation>
    </message>
    <message>
        <source>Moves the selected services up one row</source>
        <translation>将所选服务上移一行</translation>
    </message>
    <message>
        <source>Move Row Down</source>
        <translation>下移一行</translation>
    </message>
    <message>
        <source>Moves the selected services down one row</source>
        <translation>将所选服务下移一行</translation>
    </message>
    <message>
        <source>Capitalize</source>
        <translation>首字母大写</translation>
    </message>
    <message>
        <source>Begins each word of the selected names with a capital</source>
        <translation>将所选名称中每个单词的首字母大写</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>大写</translation>
    </message>
    <message>
        <source>Puts the selected names in capitals</source>
        <translation>将所选名称改为大写</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>小写</translation>
    </message>
    <message>
        <source>Puts the selected names in small letters</source>
        <translation>将所选名称改为小写</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Selects the first service whose name begins with a text</source>
        <translation>选择名称以某段文字开头的第一个服务</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Plays the selected service&apos;s stream, with its picon</source>
        <translation>播放所选服务的流，并显示其台标</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Sets the receiver&apos;s FTP connection</source>
        <translation>设置接收机的 FTP 连接</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Shows the splash screen; with Shift held, turns on admin mode</source>
        <translation>显示启动画面；按住 Shift 时开启管理员模式</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Closes Kivora</source>
        <translation>关闭 Kivora</translation>
    </message>
    <message>
        <source>Check streams</source>
        <translation>检查流</translation>
    </message>
    <message>
        <source>Probes every stream and picon URL of the list (also on the grid&apos;s right-click menu)</source>
        <translation>探测列表中的每个流和台标 URL（也位于表格的右键菜单中）</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Takes back the last change of the list</source>
        <translation>撤销列表的上一次更改</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Makes the change taken back again</source>
        <translation>重新执行被撤销的更改</translation>
    </message>
    <message>
        <source>Sort by name A-Z</source>
        <translation>按名称排序 A-Z</translation>
    </message>
    <message>
        <source>Sorts the list by name, A to Z (numbers as numbers)</source>
        <translation>按名称从 A 到 Z 排序列表（数字按数值排序）</translation>
    </message>
    <message>
        <source>Sort by name Z-A</source>
        <translation>按名称排序 Z-A</translation>
    </message>
    <message>
        <source>Sorts the list by name, Z to A</source>
        <translation>按名称从 Z 到 A 排序列表</translation>
    </message>
    <message>
        <source>Find duplicates</source>
        <translation>查找重复项</translation>
    </message>
    <message>
        <source>Selects the services whose name or stream URL an earlier service has</source>
        <translation>选择名称或流 URL 与前面某个服务相同的服务</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>删除重复项</translation>
    </message>
    <message>
        <source>Deletes those services, keeping the first of each group</source>
        <translation>删除这些服务，保留每组中的第一个</translation>
    </message>
    <message>
        <source>Latin names</source>
        <translation>拉丁字母名称</translation>
    </message>
    <message>
        <source>Writes the selected names in Latin letters, which every receiver shows</source>
        <translation>将所选名称写成每台接收机都能显示的拉丁字母</translation>
    </message>
    <message>
        <source>Find header entries</source>
        <translation>查找标题条目</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Shows only the services whose name, stream URL or group contains a text; Esc ends it</source>
        <translation>只显示名称、流 URL 或分组包含某段文字的服务；按 Esc 结束</translation>
    </message>
    <message>
        <source>Send to receiver</source>
        <translation>发送到接收机</translation>
    </message>
    <message>
        <source>Puts the list on the receiver over FTP as its QB.uiptv, backing up the list it held</source>
        <translation>通过 FTP 将列表作为 QB.uiptv 放到接收机上，并备份其原有列表</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Shows this window</source>
        <translation>显示此窗口</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Puts the focus on the toolbar: Tab moves along it, Space presses a button</source>
        <translation>将焦点移到工具栏：Tab 在其中移动，空格键按下按钮</translation>
    </message>
    <message>
        <source>Selects the services named by a word in a decoration, such as #### SPORTS ####; Delete removes them</source>
        <translation>选择名称为装饰中的一个词的服务，例如 #### SPORTS ####；按 Delete 删除它们</translation>
    </message>
</context>
<context>
    <name>BackgroundQuery</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Check streams</source>
        <translation>检查流</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Checked %1 of %2</source>
        <translation>已检查 %2 中的 %1</translation>
    </message>
    <message>
        <source>Delete dead streams</source>
        <translation>删除失效的流</translation>
    </message>
    <message>
        <source>Streams checked : %1<byte value="xd"/>
Alive     : %2<byte value="xd"/>
Dead      : %3<byte value="xd"/>
Blocked   : %4<byte value="xd"/>
Unchecked : %5</source>
        <translation>已检查的流 : %1<byte value="xd"/>
可用   : %2<byte value="xd"/>
失效   : %3<byte value="xd"/>
被阻止 : %4<byte value="xd"/>
未检查 : %5</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Delete the %1 whose stream is dead ?</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
删除流已失效的 %1？</translation>
    </message>
</context>
<context>
    <name>CommandActions</name>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Any service to edit</source>
        <translation>没有可编辑的服务</translation>
    </message>
    <message>
        <source>Any services to delete</source>
        <translation>没有可删除的服务</translation>
    </message>
    <message>
        <source>Are you sure to delete selected IPTV service ? </source>
        <translation>确定要删除所选的 IPTV 服务吗？ </translation>
    </message>
    <message>
        <source>Are you sure to delete the %1 selected IPTV services ? </source>
        <translation>确定要删除所选的 %1 个 IPTV 服务吗？ </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Capitalize</source>
        <translation>首字母大写</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>大写</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>小写</translation>
    </message>
    <message>
        <source>Service name </source>
        <translation>服务名称 </translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>正在搜索</translation>
    </message>
    <message>
        <source>Service not found</source>
        <translation>未找到服务</translation>
    </message>
</context>
<context>
    <name>EditPanel</name>
    <message>
        <source>IPTV Service</source>
        <translation>IPTV 服务</translation>
    </message>
    <message>
        <source>IPTV service name</source>
        <translation>IPTV 服务名称</translation>
    </message>
    <message>
        <source>IPTV service URL</source>
        <translation>IPTV 服务 URL</translation>
    </message>
    <message>
        <source>IPTV picon URL</source>
        <translation>IPTV 台标 URL</translation>
    </message>
    <message>
        <source>IPTV adult flag</source>
        <translation>IPTV 成人标记</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>IPTV Service %1</source>
        <translation>IPTV 服务 %1</translation>
    </message>
    <message>
        <source>Error in field #%1#</source>
        <translation>字段 #%1# 有错误</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>All changes will be loose, proceed anyway ? </source>
        <translation>所有更改都将丢失，仍要继续吗？ </translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. Only %2 files can be opened.</source>
        <translation>无法打开文件“%1”。只能打开 %2 文件。</translation>
    </message>
    <message>
        <source>Any services to save</source>
        <translation>没有可保存的服务</translation>
    </message>
</context>
<context>
    <name>FileHandover</name>
    <message>
        <source>Waiting to open %1</source>
        <translation>正在等待打开 %1</translation>
    </message>
    <message>
        <source>KIVORA is already running</source>
        <translation>KIVORA 已在运行</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Name or stream URL</source>
        <translation>名称或流 URL</translation>
    </message>
</context>
<context>
    <name>GroupColumn</name>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
    <message>
        <source>Kivora - Keys and buttons</source>
        <translation>Kivora - 按键和按钮</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>按钮</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>作用</translation>
    </message>
    <message>
        <source>A file dropped on the window is opened as Open does. Shift- and Ctrl-click select several rows; dragging selected rows moves them.</source>
        <translation>拖放到窗口上的文件会像“打开”一样被打开。Shift 或 Ctrl 单击可选择多行；拖动所选行即可移动它们。</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Writing names in Latin letters</source>
        <translation>正在将名称写成拉丁字母</translation>
    </message>
    <message>
        <source>Latin names</source>
        <translation>拉丁字母名称</translation>
    </message>
    <message>
        <source>Looking for header entries</source>
        <translation>正在查找标题条目</translation>
    </message>
    <message>
        <source>No header entries found</source>
        <translation>未找到标题条目</translation>
    </message>
    <message>
        <source>Header entries found : %1</source>
        <translation>找到的标题条目 : %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>撤销：%1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>重做：%1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Sorting by name</source>
        <translation>正在按名称排序</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>排序 Z-A</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>排序 A-Z</translation>
    </message>
    <message>
        <source>Looking for duplicates</source>
        <translation>正在查找重复项</translation>
    </message>
    <message>
        <source>No duplicate services found</source>
        <translation>未找到重复的服务</translation>
    </message>
    <message>
        <source>Duplicate services found : %1</source>
        <translation>找到的重复服务 : %1</translation>
    </message>
    <message>
        <source>Delete the %1 duplicate services ?</source>
        <translation>删除这 %1 个重复的服务？</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>删除重复项</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
</context>
<context>
    <name>ListDownload</name>
    <message>
        <source> Loading list from remote server .....</source>
        <translation> 正在从远程服务器加载列表 .....</translation>
    </message>
    <message>
        <source>The list on the receiver is too large to be a service list; it was not loaded.</source>
        <translation>接收机上的列表太大，不可能是服务列表；未加载。</translation>
    </message>
    <message>
        <source>The list received from the receiver was incomplete; it was not loaded and the earlier copy was kept.</source>
        <translation>从接收机收到的列表不完整；未加载，保留了之前的副本。</translation>
    </message>
    <message>
        <source>FTP Error !</source>
        <translation>FTP 错误！</translation>
    </message>
</context>
<context>
    <name>ListHistory</name>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
</context>
<context>
    <name>ListSend</name>
    <message>
        <source>There are no services to send.</source>
        <translation>没有可发送的服务。</translation>
    </message>
    <message>
        <source>Send %1 to the receiver at %2 ?</source>
        <translation>将 %1 发送到位于 %2 的接收机？</translation>
    </message>
    <message>
        <source> Sending list to remote server .....</source>
        <translation> 正在将列表发送到远程服务器 .....</translation>
    </message>
    <message>
        <source>%1 sent to the receiver.
Its earlier list is kept in %2</source>
        <translation>%1 已发送到接收机。
其之前的列表保存在 %2</translation>
    </message>
    <message>
        <source>%1 sent to the receiver.
It held no list before: there was nothing to back up.</source>
        <translation>%1 已发送到接收机。
它之前没有列表：无需备份。</translation>
    </message>
    <message>
        <source>The receiver did not tell the size of the file it stored: its list was left as it was.</source>
        <translation>接收机没有告知所存文件的大小：其列表保持原样。</translation>
    </message>
    <message>
        <source>The receiver stored %1 bytes of the %2 sent: its list was left as it was.</source>
        <translation>接收机只存储了发送的 %2 字节中的 %1 字节：其列表保持原样。</translation>
    </message>
    <message>
        <source>The list on the receiver is too large to be a service list: it could not be backed up, and nothing was sent.</source>
        <translation>接收机上的列表太大，不可能是服务列表：无法备份，未发送任何内容。</translation>
    </message>
    <message>
        <source>The receiver&apos;s list could not be backed up in %1: nothing was sent.</source>
        <translation>无法将接收机的列表备份到 %1：未发送任何内容。</translation>
    </message>
    <message>
        <source>The receiver did not answer within %1: the sending was stopped.</source>
        <translation>接收机在 %1 内没有应答：发送已停止。</translation>
    </message>
</context>
<context>
    <name>ListSteps</name>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
</context>
<context>
    <name>PlayCommand</name>
    <message>
        <source>VLC is not installed: preview not avaiable </source>
        <translation>未安装 VLC：无法预览 </translation>
    </message>
</context>
<context>
    <name>ReceiverTransfer</name>
    <message>
        <source>Error #%1</source>
        <translation>错误 #%1</translation>
    </message>
</context>
<context>
    <name>SaveLossBox</name>
    <message>
        <source>&quot;%1&quot; (%2, in the list&apos;s right-click menu) writes the selected names in Latin letters.</source>
        <translation>“%1”（%2，位于列表的右键菜单中）会将所选名称写成拉丁字母。</translation>
    </message>
</context>
<context>
    <name>ShownCount</name>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>%n 个服务</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link(s)</source>
        <translation>
            <numerusform>%n 个链接</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm_Main</name>
    <message>
        <source>No File Open</source>
        <translation>未打开文件</translation>
    </message>
    <message>
        <source> [Admin mode]</source>
        <translation> [管理员模式]</translation>
    </message>
    <message>
        <source>The settings store %1 can not be read</source>
        <translation>无法读取设置存储 %1</translation>
    </message>
</context>
<context>
    <name>TForm_VLC</name>
    <message>
        <source> (10 sec Preview)</source>
        <translation> （预览 10 秒）</translation>
    </message>
    <message>
        <source>Error occours : please retry</source>
        <translation>发生错误：请重试</translation>
    </message>
    <message>
        <source>Press any key, to leave full screen mode</source>
        <translation>按任意键退出全屏模式</translation>
    </message>
</context>
<context>
    <name>TForm_option</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Passive    </source>
        <translation>被动    </translation>
    </message>
    <message>
        <source>Kept only until Kivora closes</source>
        <translation>仅保留到 Kivora 关闭</translation>
    </message>
    <message>
        <source>No credential store is available: the password is kept only until Kivora closes.</source>
        <translation>没有可用的凭据存储：密码只保留到 Kivora 关闭。</translation>
    </message>
    <message>
        <source>Kivora - Options</source>
        <translation>Kivora - 选项</translation>
    </message>
    <message>
        <source>The settings store %1 can not be written</source>
        <translation>无法写入设置存储 %1</translation>
    </message>
    <message>
        <source>(not open)</source>
        <translation>（未打开）</translation>
    </message>
    <message>
        <source>The password can not be remembered: no credential store is available. Kivora keeps it until it closes.</source>
        <translation>无法记住密码：没有可用的凭据存储。Kivora 会保留它直到关闭。</translation>
    </message>
</context>
<context>
    <name>WidgetPrompts</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
</TS>
