%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA APAD1
    MsgAccess    Normal
    Type         *.MSG
    MsgName      ONE
    MsgInfo      Eins
    Echomail     D:\ONE
    Origin       0 Online User der TARNVEX
End Area
%
