%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA A1
    MsgAccess    
    Type         Squish
    MsgName      EMPTY
    MsgInfo      Leerer Zugang
    Echomail     D:\EMPTY
    Origin       0 Online User der TARNVEX
End Area
%
