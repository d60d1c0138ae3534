%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA L1
    MsgAccess    Normal
    Type         *.MSG
    MsgName      LINUX.GER
    MsgInfo      Linux
    Echomail     /var/spool/msgs/linux
    Origin       0 Online User der TARNVEX
End Area
%
