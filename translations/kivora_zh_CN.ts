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
    <message>
        <source>Recent files</source>
        <translation>最近的文件</translation>
    </message>
    <message>
        <source>Opens one of the last ten files opened or synced</source>
        <translation>打开最近打开或同步的十个文件之一</translation>
    </message>
    <message>
        <source>Groups pane</source>
        <translation>分组窗格</translation>
    </message>
    <message>
        <source>Shows or hides the Groups pane: counts, ticks and a click to show one group (also on the grid header&apos;s menu)</source>
        <translation>显示或隐藏分组窗格：计数、勾选，单击可只显示一个分组（也位于表头菜单中）</translation>
    </message>
    <message>
        <source>Set group</source>
        <translation>设置分组</translation>
    </message>
    <message>
        <source>Puts the selected services in a group, new or existing (the box completes the names)</source>
        <translation>将所选服务放入新的或已有的分组（输入框会补全名称）</translation>
    </message>
    <message>
        <source>Sort by group</source>
        <translation>按分组排序</translation>
    </message>
    <message>
        <source>Sorts the list by group, then by name; the services without a group last</source>
        <translation>按分组、再按名称排序列表；没有分组的服务排在最后</translation>
    </message>
    <message>
        <source>Keep ticked groups</source>
        <translation>保留已勾选的分组</translation>
    </message>
    <message>
        <source>Deletes the services of the groups not ticked in the Groups pane</source>
        <translation>删除分组窗格中未勾选分组的服务</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>重命名分组</translation>
    </message>
    <message>
        <source>Renames the group chosen in the Groups pane (F2 there); a name that exists merges the two</source>
        <translation>重命名分组窗格中选中的分组（在窗格中按 F2）；使用已有名称会合并两者</translation>
    </message>
    <message>
        <source>Move group up</source>
        <translation>上移分组</translation>
    </message>
    <message>
        <source>Moves the chosen group&apos;s services before the group above it (dragging in the pane does too)</source>
        <translation>将所选分组的服务移到其上方分组之前（在窗格中拖动也可以）</translation>
    </message>
    <message>
        <source>Move group down</source>
        <translation>下移分组</translation>
    </message>
    <message>
        <source>Moves the chosen group&apos;s services after the group below it</source>
        <translation>将所选分组的服务移到其下方分组之后</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>打开 URL</translation>
    </message>
    <message>
        <source>Replaces the list with one read from an http or https URL, such as a provider&apos;s playlist link</source>
        <translation>用从 http 或 https URL（例如服务商的播放列表链接）读取的列表替换当前列表</translation>
    </message>
    <message>
        <source>Sync URL</source>
        <translation>同步 URL</translation>
    </message>
    <message>
        <source>Merges a list read from an http or https URL into the list, as Syncronize merges a file</source>
        <translation>将从 http 或 https URL 读取的列表合并到当前列表，就像“同步”合并文件一样</translation>
    </message>
</context>
<context>
    <name>AtomicWrite</name>
    <message>
        <source>It is not a regular file: only a file is replaced.</source>
        <translation>这不是普通文件：只能替换文件。</translation>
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
    <name>CfgFile</name>
    <message>
        <source>Service(s)  saved: %1</source>
        <translation>已保存的服务：%1</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Service(s) not saved: %1</source>
        <translation><byte value="xd"/>
未保存的服务：%1</translation>
    </message>
    <message>
        <source>.cfg file</source>
        <translation>.cfg 文件</translation>
    </message>
    <message>
        <source>The encoding of this file cannot hold some characters of %1 service(s): they were written as &quot;?&quot;.</source>
        <translation>此文件的编码无法容纳 %1 个服务中的某些字符：它们被写成了“?”。</translation>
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
    <name>CheckDelegate</name>
    <message>
        <source>Stream</source>
        <translation>流</translation>
    </message>
    <message>
        <source>Picon</source>
        <translation>台标</translation>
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
    <message>
        <source>No recent files</source>
        <translation>没有最近的文件</translation>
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
    <name>FileWork</name>
    <message>
        <source>Reading &quot;%1&quot;</source>
        <translation>正在读取“%1”</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot;</source>
        <translation>正在保存“%1”</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1
%2 of %3</source>
        <translation>%1
%2 / %3</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>%1
Cancelling…</source>
        <translation>%1
正在取消…</translation>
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
    <name>FtpRequest</name>
    <message>
        <source>The FTP host is empty: enter the receiver&apos;s address in Options.</source>
        <translation>FTP 主机为空：请在“选项”中输入接收机的地址。</translation>
    </message>
    <message>
        <source>The FTP host &quot;%1&quot; is not a host name or an address: correct it in Options.</source>
        <translation>FTP 主机“%1”不是主机名或地址：请在“选项”中更正。</translation>
    </message>
    <message>
        <source>The FTP port &quot;%1&quot; is not a whole number from 1 to 65535: correct it in Options.</source>
        <translation>FTP 端口“%1”不是 1 到 65535 之间的整数：请在“选项”中更正。</translation>
    </message>
    <message>
        <source>The FTP user name or password holds a line break or another control character: correct it in Options.</source>
        <translation>FTP 用户名或密码包含换行符或其他控制字符：请在“选项”中更正。</translation>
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
    <name>GroupCommands</name>
    <message>
        <source>Tick the groups to keep in the Groups pane (Ctrl+G)</source>
        <translation>请在分组窗格中勾选要保留的分组（Ctrl+G）</translation>
    </message>
    <message>
        <source>Finding the services of the other groups</source>
        <translation>正在查找其他分组的服务</translation>
    </message>
    <message>
        <source>Every service is in a ticked group</source>
        <translation>每个服务都在已勾选的分组中</translation>
    </message>
    <message>
        <source>Delete the %1 services outside the ticked groups ?</source>
        <translation>删除已勾选分组之外的 %1 个服务？</translation>
    </message>
    <message>
        <source>Keep ticked groups</source>
        <translation>保留已勾选的分组</translation>
    </message>
    <message>
        <source>Renaming the group</source>
        <translation>正在重命名分组</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>重命名分组</translation>
    </message>
    <message>
        <source>Moving the group</source>
        <translation>正在移动分组</translation>
    </message>
    <message>
        <source>Move group</source>
        <translation>移动分组</translation>
    </message>
    <message>
        <source>Finding the groups</source>
        <translation>正在查找分组</translation>
    </message>
    <message>
        <source>Group of the %1 selected services </source>
        <translation>所选 %1 个服务的分组 </translation>
    </message>
    <message>
        <source>Setting the group</source>
        <translation>正在设置分组</translation>
    </message>
    <message>
        <source>Set group</source>
        <translation>设置分组</translation>
    </message>
    <message>
        <source>Sorting by group</source>
        <translation>正在按分组排序</translation>
    </message>
    <message>
        <source>Sort by group</source>
        <translation>按分组排序</translation>
    </message>
</context>
<context>
    <name>GroupRewrite</name>
    <message>
        <source>A group name can not hold a double quote</source>
        <translation>分组名称不能包含双引号</translation>
    </message>
    <message>
        <source>A group name can not hold a line break or a tab</source>
        <translation>分组名称不能包含换行符或制表符</translation>
    </message>
</context>
<context>
    <name>GroupsModel</name>
    <message>
        <source>(no group)</source>
        <translation>（无分组）</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>服务</translation>
    </message>
</context>
<context>
    <name>GroupsPane</name>
    <message>
        <source>fits the %1</source>
        <translation>适合 %1</translation>
    </message>
    <message>
        <source>%1 over the %2</source>
        <translation>超出 %2 %1 个</translation>
    </message>
    <message>
        <source>Search groups</source>
        <translation>搜索分组</translation>
    </message>
    <message>
        <source>%1 ticked: %2, %3</source>
        <translation>已勾选 %1：%2，%3</translation>
    </message>
</context>
<context>
    <name>ImportFrame</name>
    <message>
        <source>Service added   : %1<byte value="xd"/>
Service updated : %2</source>
        <translation>已添加的服务 : %1<byte value="xd"/>
已更新的服务 : %2</translation>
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
    <name>LineExport</name>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>stream URL</source>
        <translation>流 URL</translation>
    </message>
    <message>
        <source>%1 in the %2</source>
        <translation>%2中有%1</translation>
    </message>
    <message>
        <source>a NUL</source>
        <translation>NUL 字符</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>换行符</translation>
    </message>
    <message>
        <source>a lone surrogate</source>
        <translation>孤立的代理项</translation>
    </message>
    <message>
        <source>a blank or control character at an end of the %1</source>
        <translation>%1的一端有空白或控制字符</translation>
    </message>
    <message>
        <source><byte value="xd"/>
No. %1: &quot;%2&quot;</source>
        <translation><byte value="xd"/>
第 %1 号：“%2”</translation>
    </message>
    <message>
        <source><byte value="xd"/>
... and %1 more</source>
        <translation><byte value="xd"/>
……还有 %1 个</translation>
    </message>
    <message>
        <source>%1 service(s) not saved: a %2 cannot give them back as they are.</source>
        <translation>%1 个服务未保存：%2无法原样还原它们。</translation>
    </message>
    <message>
        <source>attributes</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>picon URL</source>
        <translation>台标 URL</translation>
    </message>
</context>
<context>
    <name>LineImport</name>
    <message>
        <source>Error in format: import stopped</source>
        <translation>格式错误：导入已停止</translation>
    </message>
</context>
<context>
    <name>LineStream</name>
    <message>
        <source>No temporary file for checking the encoding: %1</source>
        <translation>没有用于检查编码的临时文件：%1</translation>
    </message>
    <message>
        <source>Cannot keep the text read ahead: %1</source>
        <translation>无法保留预读的文本：%1</translation>
    </message>
    <message>
        <source>Cannot read back the text read ahead: %1</source>
        <translation>无法读回预读的文本：%1</translation>
    </message>
</context>
<context>
    <name>LinkChecker</name>
    <message>
        <source>The check stopped early: %1 for %2 of the %3 hosts tried, a fault on this machine&apos;s side, not the hosts&apos;.</source>
        <translation>检查提前停止：在尝试的 %3 个主机中有 %2 个出现“%1”，故障出在本机一侧，而非主机。</translation>
    </message>
</context>
<context>
    <name>LinkStatus</name>
    <message>
        <source>alive</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>dead</source>
        <translation>失效</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>被阻止</translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>未检查</translation>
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
    <name>ListDocument</name>
    <message>
        <source>Not enough memory to write it.</source>
        <translation>内存不足，无法写入。</translation>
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
    <name>ListFormat</name>
    <message>
        <source>Quobe Velta format</source>
        <translation>Quobe Velta 格式</translation>
    </message>
    <message>
        <source>.Uiptv (Quobe Velta)</source>
        <translation>.Uiptv（Quobe Velta）</translation>
    </message>
    <message>
        <source>Quobe Velta Kivora|*.uiptv</source>
        <translation>Quobe Velta Kivora|*.uiptv</translation>
    </message>
    <message>
        <source>M3u format</source>
        <translation>M3u 格式</translation>
    </message>
    <message>
        <source>Quobe TM210 format</source>
        <translation>Quobe TM210 格式</translation>
    </message>
    <message>
        <source>.cfg (Quobe TM210)</source>
        <translation>.cfg（Quobe TM210）</translation>
    </message>
    <message>
        <source>Quobe TM210 Kivora|*.cfg</source>
        <translation>Quobe TM210 Kivora|*.cfg</translation>
    </message>
    <message>
        <source>Text format</source>
        <translation>文本格式</translation>
    </message>
    <message>
        <source>.cfg (Quobe TM260)</source>
        <translation>.cfg（Quobe TM260）</translation>
    </message>
    <message>
        <source>Quobe TM260 Kivora|*.cfg</source>
        <translation>Quobe TM260 Kivora|*.cfg</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>M3U 播放列表</translation>
    </message>
    <message>
        <source>M3U playlist|*.m3u;*.m3u8</source>
        <translation>M3U 播放列表|*.m3u;*.m3u8</translation>
    </message>
    <message>
        <source>Text list</source>
        <translation>文本列表</translation>
    </message>
    <message>
        <source>Text list|*.txt</source>
        <translation>文本列表|*.txt</translation>
    </message>
    <message>
        <source>and</source>
        <translation>和</translation>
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
    <name>ListRead</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>无法写入文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>文件大于 %1 MiB。</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes, more than any list of its format holds.</source>
        <translation>文件大于 %1 字节，超过了该格式任何列表的容量。</translation>
    </message>
    <message>
        <source>The list would take more than %1 MiB of memory.</source>
        <translation>该列表将占用超过 %1 MiB 的内存。</translation>
    </message>
    <message>
        <source>The file holds a NUL byte at line %1: what follows it was not read.</source>
        <translation>文件第 %1 行含有 NUL 字节：其后的内容未被读取。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>无法打开文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>无法读取文件“%1”。%2</translation>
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
    <name>ListStatus</name>
    <message>
        <source>%1 services, %2 selected</source>
        <translation>%1 个服务，已选 %2 个</translation>
    </message>
    <message>
        <source>, unsaved</source>
        <translation>，未保存</translation>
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
    <name>M3uFile</name>
    <message>
        <source>an empty stream URL</source>
        <translation>流 URL 为空</translation>
    </message>
    <message>
        <source>a double quote in the picon URL</source>
        <translation>台标 URL 中有双引号</translation>
    </message>
    <message>
        <source>attributes that would hide the name or the picon</source>
        <translation>会遮住名称或台标的属性</translation>
    </message>
    <message>
        <source>The M3u file holds no line at all: import abandoned</source>
        <translation>M3u 文件中没有任何行：导入已放弃</translation>
    </message>
    <message>
        <source>The M3u file ends with an #EXTINF line without the URL line that must follow it: import abandoned, the services read before it are kept</source>
        <translation>M3u 文件以 #EXTINF 行结尾，缺少其后必需的 URL 行：导入已放弃，之前读取的服务已保留</translation>
    </message>
    <message>
        <source>This is not a valid M3u file </source>
        <translation>这不是有效的 M3u 文件 </translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>播放列表</translation>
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
    <name>ProbeVerdict</name>
    <message>
        <source>no data in time</source>
        <translation>未及时收到数据</translation>
    </message>
    <message>
        <source>empty body</source>
        <translation>内容为空</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>不是图片</translation>
    </message>
    <message>
        <source>name not found</source>
        <translation>未找到域名</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>连接被拒绝</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>重定向过多</translation>
    </message>
    <message>
        <source>empty reply</source>
        <translation>回复为空</translation>
    </message>
    <message>
        <source>malformed URL</source>
        <translation>URL 格式错误</translation>
    </message>
    <message>
        <source>redirected to a URL that is not checked</source>
        <translation>被重定向到不检查的 URL</translation>
    </message>
    <message>
        <source>not an HTTP answer</source>
        <translation>不是 HTTP 应答</translation>
    </message>
    <message>
        <source>header too large</source>
        <translation>头部过大</translation>
    </message>
    <message>
        <source>no scheme</source>
        <translation>没有协议</translation>
    </message>
    <message>
        <source>redirect into the local network</source>
        <translation>重定向到本地网络</translation>
    </message>
    <message>
        <source>host does not answer</source>
        <translation>主机无应答</translation>
    </message>
    <message>
        <source>host too slow</source>
        <translation>主机太慢</translation>
    </message>
    <message>
        <source>not reached in time</source>
        <translation>未能及时连接</translation>
    </message>
    <message>
        <source>local resource limit</source>
        <translation>本地资源限制</translation>
    </message>
    <message>
        <source>network unreachable</source>
        <translation>网络不可达</translation>
    </message>
    <message>
        <source>name lookup failed here</source>
        <translation>本机域名解析失败</translation>
    </message>
</context>
<context>
    <name>ReadNotes</name>
    <message>
        <source>1 line belongs to no service and was passed over:</source>
        <translation>有 1 行不属于任何服务，已跳过：</translation>
    </message>
    <message>
        <source>%1 lines belong to no service and were passed over</source>
        <translation>有 %1 行不属于任何服务，已跳过</translation>
    </message>
    <message>
        <source>; the first three:</source>
        <translation>；前三行：</translation>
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
    <name>SaveLosses</name>
    <message>
        <source>characters of the name that the file cannot store</source>
        <translation>名称中文件无法存储的字符</translation>
    </message>
    <message>
        <source>the name cut to %1 characters</source>
        <translation>名称被截为 %1 个字符</translation>
    </message>
    <message>
        <source>the stream URL cut to %1 characters</source>
        <translation>流 URL 被截为 %1 个字符</translation>
    </message>
    <message>
        <source>the picon URL cut to %1 characters</source>
        <translation>台标 URL 被截为 %1 个字符</translation>
    </message>
    <message>
        <source>not saved: the file holds %1 services at most</source>
        <translation>未保存：该文件最多容纳 %1 个服务</translation>
    </message>
    <message>
        <source>The file could not hold %1 service(s) as they are:</source>
        <translation>该文件无法原样容纳 %1 个服务：</translation>
    </message>
</context>
<context>
    <name>ServiceList</name>
    <message>
        <source>Group: %1</source>
        <translation>分组：%1</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>IPTV</source>
        <translation>IPTV</translation>
    </message>
    <message>
        <source>Picon</source>
        <translation>台标</translation>
    </message>
    <message>
        <source>Adult</source>
        <translation>成人</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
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
    <name>TxtFile</name>
    <message>
        <source>a &quot;#&quot; in the stream URL</source>
        <translation>流 URL 中有“#”</translation>
    </message>
    <message>
        <source>a U+FEFF at the start of the stream URL, read back as a byte-order mark</source>
        <translation>流 URL 开头有 U+FEFF，读回时会被当作字节顺序标记</translation>
    </message>
    <message>
        <source>text list</source>
        <translation>文本列表</translation>
    </message>
</context>
<context>
    <name>UrlCommands</name>
    <message>
        <source>Open URL</source>
        <translation>打开 URL</translation>
    </message>
    <message>
        <source>Sync URL</source>
        <translation>同步 URL</translation>
    </message>
</context>
<context>
    <name>UrlDialog</name>
    <message>
        <source>http or https URL of the list:</source>
        <translation>列表的 http 或 https URL：</translation>
    </message>
    <message>
        <source>Type the password in place of &quot;…&quot;: no credential store kept it.</source>
        <translation>请在“…”处输入密码：没有凭据存储保存它。</translation>
    </message>
</context>
<context>
    <name>VeltaFile</name>
    <message>
        <source>This is not a valid file </source>
        <translation>这不是有效的文件 </translation>
    </message>
    <message>
        <source>The %1 complete services were read.</source>
        <translation>已读取 %1 个完整的服务。</translation>
    </message>
    <message>
        <source>The 1 complete service was read.</source>
        <translation>已读取 1 个完整的服务。</translation>
    </message>
    <message>
        <source>No service was read.</source>
        <translation>未读取任何服务。</translation>
    </message>
    <message>
        <source>The file is truncated: it announces %1 but holds only %2. %3</source>
        <translation>文件被截断：声明有 %1，但只含 %2 个。%3</translation>
    </message>
    <message>
        <source>Some services where not saved (Max %1)</source>
        <translation>部分服务未保存（最多 %1 个）</translation>
    </message>
    <message>
        <source>You must put the saved file on a USB device<byte value="xd"/>
The USB device must be inserted during normal process</source>
        <translation>必须将保存的文件放到 USB 设备上<byte value="xd"/>
USB 设备必须在正常运行时插入</translation>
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
