%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA L1
    MsgAccess    Normal
    Type         *.MSG
    MsgName      LINUX.GER
    MsgInfo      Linux
    Echomail     /msg/linux
    Origin       0 Online User der TARNVEX
End Area
%
