%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA A1
    MsgAccess    Normal
    Type         Squish
    MsgName      ESC[2J.GER
    MsgInfo      Bunt ]0;Titel und  ä
    Echomail     /msgs/esc
    Origin       0 Online User der TARNVEX
End Area
%
%
AREA A2
    MsgAccess    Normal
    Type         Squish
    MsgName      ESC[2J.GER
    MsgInfo      doppelt
    Echomail     /msgs/esc
    Origin       0 Online User der TARNVEX
End Area
%
