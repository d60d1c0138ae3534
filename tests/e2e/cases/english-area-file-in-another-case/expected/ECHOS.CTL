%
%CREATED BY TARNVEX 1.01 echomail area generator
%
%
AREA A1
    MsgAccess    Normal
    Type         Squish
    MsgName      ONE
    MsgInfo      Eins
    Echomail     D:\MSGS\ONE
    Origin       0 Online users of Testbox
End Area
%
