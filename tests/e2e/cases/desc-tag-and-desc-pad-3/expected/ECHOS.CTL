%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA D001
    MsgAccess    Normal
    Type         Squish
    MsgName      ONE
    MsgInfo      ONE - Erster Bereich
    Echomail     D:\ONE
    Origin       0 Online User der Testbox
End Area
%
%
AREA D002
    MsgAccess    Normal
    Type         *.MSG
    MsgName      TWO
    MsgInfo      TWO - Zweiter
    Echomail     D:\TWO
    Origin       0 Online User der Testbox
End Area
%
