%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA A1
    MsgAccess    Normal
    Type         Squish
    MsgName      PLAIN
    MsgInfo      Plain area
    Echomail     D:\PLAIN
    Origin       0 Online User der TARNVEX
End Area
%
%
AREA A2
    MsgAccess    Normal
    Type         Squish
    MsgName      BARE
    MsgInfo      KEINE BESCHREIBUNG - INFORMIERE SYSOP
    Echomail     D:\BARE
    Origin       0 Online User der TARNVEX
End Area
%
