%
%CREATED BY TARNVEX 1.01 echomail area generator
%
%
AREA A1
    MsgAccess    Normal
    Type         Squish
    MsgName      PLAIN
    MsgInfo      Plain area
    Echomail     D:\PLAIN
    Origin       0 Online users of TARNVEX
End Area
%
%
AREA A2
    MsgAccess    Normal
    Type         Squish
    MsgName      BARE
    MsgInfo      NO DESCRIPTION - INFORM SYSOP
    Echomail     D:\BARE
    Origin       0 Online users of TARNVEX
End Area
%
