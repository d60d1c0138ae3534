%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA Y1
    MsgAccess    Extra
    Type         *.MSG
    MsgName      A1
    MsgInfo      a1
    Echomail     D:\A1
    Origin       0 Box
End Area
%
%
AREA X1
    MsgAccess    Normal
    Type         *.MSG
    MsgName      A1
    MsgInfo      a1
    Echomail     D:\A1
    Origin       0 Box
End Area
%
%
AREA X1
    MsgAccess    Normal
    Type         *.MSG
    MsgName      B1
    MsgInfo      b1
    Echomail     D:\B1
    Origin       0 Box
End Area
%
%
AREA Y2
    MsgAccess    Extra
    Type         *.MSG
    MsgName      A2
    MsgInfo      a2
    Echomail     D:\A2
    Origin       0 Box
End Area
%
%
AREA X2
    MsgAccess    Normal
    Type         *.MSG
    MsgName      A2
    MsgInfo      a2
    Echomail     D:\A2
    Origin       0 Box
End Area
%
%
AREA X2
    MsgAccess    Normal
    Type         *.MSG
    MsgName      B2
    MsgInfo      b2
    Echomail     D:\B2
    Origin       0 Box
End Area
%
