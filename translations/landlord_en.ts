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
    <message>
        <source>&lt;h3&gt;怎样玩&lt;/h3&gt;&lt;p&gt;三人一桌，一副牌五十四张。每人发十七张，余下三张是底牌。&lt;/p&gt;&lt;p&gt;&lt;b&gt;叫地主&lt;/b&gt;：发牌后依次询问是否当地主。当地主的一方拿走三张底牌，底牌翻开给大家看；另两位是农民，联手对抗地主。&lt;/p&gt;&lt;p&gt;&lt;b&gt;出牌&lt;/b&gt;：地主先出。以后依次轮流，每人要么出一手同牌型、同张数而更大的牌，要么不出。两位都不出时，最后出牌的人重新任意出一手。&lt;/p&gt;&lt;p&gt;&lt;b&gt;大小&lt;/b&gt;：单牌从小到大为 3 4 5 6 7 8 9 10 J Q K A 2 小王 大王，花色不分大小。同牌型比主要部分的点数；顺子、连对、飞机还要张数相同。炸弹大过其他牌型，火箭最大。&lt;/p&gt;&lt;p&gt;&lt;b&gt;胜负&lt;/b&gt;：谁先出完手中的牌，谁的一方获胜。每出一个炸弹或火箭，本局的分数翻倍。&lt;/p&gt;</source>
        <translation>&lt;h3&gt;How to play&lt;/h3&gt;&lt;p&gt;Three players share a deck of fifty-four cards. Each is dealt seventeen; the three left over are the kept cards.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Bidding&lt;/b&gt;: after the deal each player in turn is asked whether to be the landlord. The landlord takes the three kept cards, which are turned up for all to see; the other two are farmers and play together against the landlord.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Turns&lt;/b&gt;: the landlord leads. Then, turn by turn, each player either plays a higher hand of the same pattern and the same number of cards, or passes. When both others pass, the last to play leads again with any pattern.&lt;/p&gt;&lt;p&gt;&lt;b&gt;What beats what&lt;/b&gt;: single cards rank 3 4 5 6 7 8 9 10 J Q K A 2, small joker, big joker; suits never count. Within a pattern the value of the main part decides; straights, consecutive pairs and planes must also be of the same length. A bomb beats every other pattern, and the rocket beats everything.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Winning&lt;/b&gt;: the side of whoever first plays out all their cards wins. Every bomb or rocket played doubles the round's score.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;牌型&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Patterns&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>单张</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>对子</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>三张</source>
        <translation>Triple</translation>
    </message>
    <message>
        <source>三带一</source>
        <translation>Triple with one</translation>
    </message>
    <message>
        <source>三带一对</source>
        <translation>Triple with a pair</translation>
    </message>
    <message>
        <source>顺子</source>
        <translation>Straight</translation>
    </message>
    <message>
        <source>连对</source>
        <translation>Consecutive pairs</translation>
    </message>
    <message>
        <source>飞机</source>
        <translation>Plane</translation>
    </message>
    <message>
        <source>飞机带单张</source>
        <translation>Plane with singles</translation>
    </message>
    <message>
        <source>飞机带对子</source>
        <translation>Plane with pairs</translation>
    </message>
    <message>
        <source>四带二</source>
        <translation>Four with two</translation>
    </message>
    <message>
        <source>炸弹</source>
        <translation>Bomb</translation>
    </message>
    <message>
        <source>火箭</source>
        <translation>Rocket</translation>
    </message>
    <message>
        <source>任意一张牌。</source>
        <translation>Any one card.</translation>
    </message>
    <message>
        <source>两张同点数的牌。</source>
        <translation>Two cards of the same value.</translation>
    </message>
    <message>
        <source>三张同点数的牌。</source>
        <translation>Three cards of the same value.</translation>
    </message>
    <message>
        <source>三张同点数的牌，带一张其他牌。</source>
        <translation>Three cards of the same value with one other card.</translation>
    </message>
    <message>
        <source>三张同点数的牌，带一对。</source>
        <translation>Three cards of the same value with a pair.</translation>
    </message>
    <message>
        <source>五张或更多点数相连的单牌，从3到A，不含2和王。</source>
        <translation>Five or more single cards of consecutive values, from 3 up to A; no 2 and no joker.</translation>
    </message>
    <message>
        <source>三对或更多点数相连的对子，不含2和王。</source>
        <translation>Three or more pairs of consecutive values; no 2 and no joker.</translation>
    </message>
    <message>
        <source>两个或更多点数相连的三张，不含2和王。</source>
        <translation>Two or more triples of consecutive values; no 2 and no joker.</translation>
    </message>
    <message>
        <source>飞机，每个三张带一张单牌。</source>
        <translation>A plane with one single card for each triple.</translation>
    </message>
    <message>
        <source>飞机，每个三张带一对。</source>
        <translation>A plane with one pair for each triple.</translation>
    </message>
    <message>
        <source>四张同点数的牌，带两张单牌或两对。</source>
        <translation>Four cards of the same value with two single cards or two pairs.</translation>
    </message>
    <message>
        <source>四张同点数的牌。炸弹大过除火箭和更大的炸弹以外的一切牌。</source>
        <translation>Four cards of the same value. A bomb beats everything but a rocket and a higher bomb.</translation>
    </message>
    <message>
        <source>小王和大王。火箭大过一切牌。</source>
        <translation>The small and the big joker. The rocket beats everything.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>桌面清晰</source>
        <translation>Readable table</translation>
    </message>
    <message>
        <source>待压</source>
        <translation>Beat</translation>
    </message>
</context>
</TS>
