<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>TrayMenu</name>
    <message>
        <source>恢复窗口</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>关于本软件</source>
        <translation>About Landlord</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>WindowTexts</name>
    <message>
        <source>桌上地主</source>
        <translation>Landlord</translation>
    </message>
    <message>
        <source>自由软件</source>
        <translation>Free software</translation>
    </message>
    <message>
        <source>桌上地主开发组</source>
        <translation>The Landlord team</translation>
    </message>
    <message>
        <source>%1制作  %2</source>
        <translation>© %2 %1</translation>
    </message>
    <message>
        <source>%1，按 GPL-3.0 或更高版本发布 [%2]</source>
        <translation>%1, under GPL-3.0 or later [%2]</translation>
    </message>
    <message>
        <source>三人一桌，一位地主对两位农民。</source>
        <translation>Three at a table: one landlord, two farmers.</translation>
    </message>
    <message>
        <source>按 F2 开始新游戏：左键选牌，右键选一串。</source>
        <translation>F2 deals; left-click a card, right-click a run.</translation>
    </message>
    <message>
        <source>先出完手中牌者胜，炸弹和火箭让积分翻倍。</source>
        <translation>First out wins; bombs and rockets double scores.</translation>
    </message>
    <message>
        <source>本程序是自由软件，欢迎复制与分享。</source>
        <translation>This is free software: copy it and share it.</translation>
    </message>
    <message>
        <source>祝您玩得开心！</source>
        <translation>Have fun!</translation>
    </message>
    <message>
        <source>乐乐</source>
        <translation>Lele</translation>
    </message>
    <message>
        <source>笨笨</source>
        <translation>Benben</translation>
    </message>
    <message>
        <source>玩家</source>
        <translation>You</translation>
    </message>
    <message>
        <source>电脑</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>青禾</source>
        <translation>Qinghe</translation>
    </message>
    <message>
        <source>出牌</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>当地主</source>
        <translation>Be landlord</translation>
    </message>
    <message>
        <source>不当</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>游戏[&amp;G]</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>开始新游戏    </source>
        <translation>New game</translation>
    </message>
    <message>
        <source>查看积分表</source>
        <translation>Score table</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>显示桌面字样</source>
        <translation>Show the table title</translation>
    </message>
    <message>
        <source>语言 / Language</source>
        <translation>Language / 语言</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>System language</translation>
    </message>
    <message>
        <source>下次启动时生效</source>
        <translation>Takes effect at the next start</translation>
    </message>
    <message>
        <source>所选语言将在下次启动游戏时生效。</source>
        <translation>The chosen language takes effect the next time the game starts.</translation>
    </message>
    <message>
        <source>无法保存语言设置：设置文件不可写。</source>
        <translation>The language could not be saved: the settings file cannot be written.</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>关于[&amp;A]</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>积分表</source>
        <translation>Score table</translation>
    </message>
    <message>
        <source>继续玩</source>
        <translation>Keep playing</translation>
    </message>
    <message>
        <source>不玩了</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>第%1局</source>
        <translation>Round %1</translation>
    </message>
    <message>
        <source>地主</source>
        <translation>Landlord</translation>
    </message>
    <message>
        <source>炸弹数</source>
        <translation>Bombs</translation>
    </message>
    <message>
        <source>关于《%1》</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>确  定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>更新主页：</source>
        <translation>Home page:</translation>
    </message>
    <message>
        <source>联系邮箱：</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>点这里访问更新主页</source>
        <translation>Visit the home page</translation>
    </message>
    <message>
        <source>点这里给我来信</source>
        <translation>Write to us</translation>
    </message>
    <message>
        <source>电脑水平</source>
        <translation>Computer players</translation>
    </message>
    <message>
        <source>经典</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>公平</source>
        <translation>Fair</translation>
    </message>
    <message>
        <source>高手</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>选择牌局...</source>
        <translation>Choose a deal...</translation>
    </message>
    <message>
        <source>本局记录</source>
        <translation>Round log</translation>
    </message>
    <message>
        <source>重玩本局</source>
        <translation>Replay this deal</translation>
    </message>
    <message>
        <source>牌局 %1</source>
        <translation>Deal %1</translation>
    </message>
    <message>
        <source>选择牌局</source>
        <translation>Choose a deal</translation>
    </message>
    <message>
        <source>牌局编号（0 至 %1）：</source>
        <translation>Deal number (0 to %1):</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>继续上次的牌局?</source>
        <translation>Go on with the last game?</translation>
    </message>
    <message>
        <source>上次的牌局无法复原，积分表还在。带着积分表继续玩吗?</source>
        <translation>The last round cannot be restored, but its score table can. Go on with the score table?</translation>
    </message>
    <message>
        <source>上次的牌局无法读取，已另存为 %1</source>
        <translation>The last game could not be read; it was set aside as %1</translation>
    </message>
    <message>
        <source>牌局无法保存</source>
        <translation>The game could not be saved</translation>
    </message>
    <message>
        <source>提示按钮</source>
        <translation>Hint button</translation>
    </message>
    <message>
        <source>显示牌数</source>
        <translation>Show card counts</translation>
    </message>
    <message>
        <source>选牌提示</source>
        <translation>Selection feedback</translation>
    </message>
    <message>
        <source>键盘出牌</source>
        <translation>Keyboard play</translation>
    </message>
    <message>
        <source>标出轮到谁</source>
        <translation>Mark whose turn it is</translation>
    </message>
    <message>
        <source>局终小结</source>
        <translation>Round summary</translation>
    </message>
    <message>
        <source>记录统计</source>
        <translation>Keep statistics</translation>
    </message>
    <message>
        <source>新游戏前询问</source>
        <translation>Ask before a new game</translation>
    </message>
    <message>
        <source>放弃这一局，开始新游戏吗？</source>
        <translation>Give up this round and start a new game?</translation>
    </message>
    <message>
        <source>新游戏</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>接着玩</source>
        <translation>Keep playing</translation>
    </message>
    <message>
        <source>不再询问</source>
        <translation>Don&apos;t ask again</translation>
    </message>
    <message>
        <source>倍数 ×%1</source>
        <translation>Stake ×%1</translation>
    </message>
    <message>
        <source>你赢了！本局 %1 分，%2</source>
        <translation>You won! %1 points this round, %2</translation>
    </message>
    <message>
        <source>你输了。本局 %1 分，%2</source>
        <translation>You lost. %1 points this round, %2</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>已玩局数：</source>
        <translation>Rounds played:</translation>
    </message>
    <message>
        <source>当地主赢：</source>
        <translation>Won as landlord:</translation>
    </message>
    <message>
        <source>当农民赢：</source>
        <translation>Won as a farmer:</translation>
    </message>
    <message>
        <source>累计积分：</source>
        <translation>Running total:</translation>
    </message>
    <message>
        <source>重新统计</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>节奏</source>
        <translation>Pace</translation>
    </message>
    <message>
        <source>快</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>慢</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>%1张</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>没有牌大过上家</source>
        <translation>Nothing beats the table</translation>
    </message>
    <message>
        <source>选的牌不成牌型</source>
        <translation>Not a pattern</translation>
    </message>
    <message>
        <source>选的牌管不上</source>
        <translation>Does not beat the table</translation>
    </message>
    <message>
        <source>可以出牌</source>
        <translation>Playable</translation>
    </message>
    <message>
        <source>记牌器</source>
        <translation>Card counter</translation>
    </message>
    <message>
        <source>小王</source>
        <translation>SJ</translation>
    </message>
    <message>
        <source>大王</source>
        <translation>BJ</translation>
    </message>
    <message>
        <source>显示底牌</source>
        <translation>Show the kept cards</translation>
    </message>
</context>
</TS>
