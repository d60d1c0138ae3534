%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA A1
    MsgAccess    Normal
    Type         Squish
    MsgName      MAIN.GER
    MsgInfo      Aus SQUISH.CFG
    Echomail     D:\MSG\MAIN
    Origin       0 Online User der Testbox
End Area
%
%
AREA A2
    MsgAccess    Normal
    Type         Squish
    MsgName      LOCAL.GER
    MsgInfo      Aus dem Include
    Echomail     D:\MSG\LOCAL
    Origin       0 Online User der Testbox
End Area
%
%
AREA A3
    MsgAccess    Normal
    Type         *.MSG
    MsgName      BBS.GER
    MsgInfo      Aus AREAS.BBS
    Echomail     D:\MSG\BBS
    Origin       0 Online User der Testbox
End Area
%
