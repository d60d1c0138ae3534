%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA A1
    MsgAccess    Normal
    Type         Squish
    MsgName      ONE
    MsgInfo      one
    Echomail     D:\MSG\ONE
    Origin       0 Online User der Testbox
End Area
%
%
AREA A2
    MsgAccess    Normal
    Type         Squish
    MsgName      INC1
    MsgInfo      first include
    Echomail     D:\MSG\INC1
    Origin       0 Online User der Testbox
End Area
%
%
AREA A3
    MsgAccess    Normal
    Type         Squish
    MsgName      INC2
    MsgInfo      second include
    Echomail     D:\MSG\INC2
    Origin       1 Online User der Testbox
End Area
%
%
AREA A4
    MsgAccess    Normal
    Type         Squish
    MsgName      BBS.SQ
    MsgInfo      squish base in AREAS.BBS
    Echomail     D:\BBS\SQ
    Origin       0 Online User der Testbox
End Area
%
%
AREA A5
    MsgAccess    Normal
    Type         *.MSG
    MsgName      BBS.MSG
    MsgInfo      msg base with -p
    Echomail     D:\BBS\MSG
    Origin       1 Online User der Testbox
End Area
%
