%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA A1
    MsgAccess    Normal
    Type         Squish
    MsgName      ONE
    MsgInfo      eins
    Echomail     D:\ONE
    Origin       0 Box
End Area
%
