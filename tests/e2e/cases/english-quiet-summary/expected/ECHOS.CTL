%
%CREATED BY TARNVEX 1.01 echomail area generator
%
%
AREA A1
    MsgAccess    Normal
    Type         Squish
    MsgName      OK
    MsgInfo      written
    Echomail     D:\OK
    Origin       0 Online users of Testbox
End Area
%
%
AREA A2
    MsgAccess    Normal
    Type         *.MSG
    MsgName      NODESC
    MsgInfo      NO DESCRIPTION - INFORM SYSOP
    Echomail     D:\NODESC
    Origin       0 Online users of Testbox
End Area
%
