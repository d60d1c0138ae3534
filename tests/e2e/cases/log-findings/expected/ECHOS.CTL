%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA A1
    MsgAccess    Extra
    Type         Squish
    MsgName      ONE
    MsgInfo      one
    Echomail     D:\ONE
    Origin       0 Online User der Testbox
End Area
%
%
AREA A1
    MsgAccess    Normal
    Type         Squish
    MsgName      ONE
    MsgInfo      one
    Echomail     D:\ONE
    Origin       0 Online User der Testbox
End Area
%
%
AREA A2
    MsgAccess    Extra
    Type         Squish
    MsgName      TWO
    MsgInfo      two
    Echomail     D:\TWO
    Origin       0 Online User der Testbox
End Area
%
%
AREA A2
    MsgAccess    Normal
    Type         Squish
    MsgName      TWO
    MsgInfo      two
    Echomail     D:\TWO
    Origin       0 Online User der Testbox
End Area
%
%
AREA A3
    MsgAccess    Worthy
    Type         *.MSG
    MsgName      SHADOW
    MsgInfo      shadow
    Echomail     D:\SHADOW
    Origin       0 Online User der Testbox
End Area
%
%
AREA A3
    MsgAccess    Worthy
    Type         *.MSG
    MsgName      SHADOW
    MsgInfo      shadow
    Echomail     D:\SHADOW
    Origin       0 Online User der Testbox
End Area
%
%
AREA A4
    MsgAccess    Extra
    Type         Squish
    MsgName      TABPATH
    MsgInfo      a tab behind the path
    Echomail     D:\TABPATH	-$
    Origin       0 Online User der Testbox
End Area
%
%
AREA A4
    MsgAccess    Normal
    Type         Squish
    MsgName      TABPATH
    MsgInfo      a tab behind the path
    Echomail     D:\TABPATH	-$
    Origin       0 Online User der Testbox
End Area
%
