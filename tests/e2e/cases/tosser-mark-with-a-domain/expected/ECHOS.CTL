%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA A1
    MsgAccess    Normal
    Type         Squish
    MsgName      FIDO.GER
    MsgInfo      Fidonet
    Echomail     D:\MSG\FIDO
    Origin       0 Testbox
End Area
%
%
AREA A2
    MsgAccess    Normal
    Type         Squish
    MsgName      AMY.GER
    MsgInfo      Amiga
    Echomail     D:\MSG\AMY
    Origin       1 Testbox
End Area
%
%
AREA A3
    MsgAccess    Normal
    Type         Squish
    MsgName      NOPOINT
    MsgInfo      Ohne Punkt
    Echomail     D:\MSG\NOPT
    Origin       1 Testbox
End Area
%
%
AREA A4
    MsgAccess    Normal
    Type         Squish
    MsgName      OTHER
    MsgInfo      Nicht da
    Echomail     D:\MSG\OTHER
    Origin       0 Testbox
End Area
%
