<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FileHandover</name>
    <message>
        <source>Waiting to open %1</source>
        <translation>正在等待打开 %1</translation>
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
    <name>SaveLossBox</name>
    <message>
        <source>&quot;%1&quot; (%2, in the list&apos;s right-click menu) writes the selected names in Latin letters.</source>
        <translation>“%1”（%2，位于列表的右键菜单中）会将所选名称写成拉丁字母。</translation>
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
</TS>
