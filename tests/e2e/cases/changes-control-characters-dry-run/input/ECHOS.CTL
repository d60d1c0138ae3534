%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA A1
    MsgAccess    Normal
    Type         *.MSG
    MsgName      KEEP.GER
    MsgInfo      bleibt
    Echomail     D:\MSGS\KEEP
    Origin       0 Online User der Testbox
End Area
%
%
AREA A2
    MsgAccess    Normal
    Type         *.MSG
    MsgName      OLD.GER
    MsgInfo      geht
    Echomail     D:\MSGS\OLD
    Origin       0 Online User der Testbox
End Area
%
