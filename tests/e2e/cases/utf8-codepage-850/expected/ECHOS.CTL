%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA A1
    MsgAccess    Normal
    Type         Squish
    MsgName      MöNCHEN.GER
    MsgInfo      GrÅ·e aus MÅnchen
    Echomail     D:\MSGS\MUENCHEN
    Origin       0 Online User der Die MÅhle ?
End Area
%
%
AREA A2
    MsgAccess    Normal
    Type         Squish
    MsgName      KUNST.GER
    MsgInfo      …Õª KÑstchen ´
    Echomail     D:\MSGS\KUNST
    Origin       0 Online User der Die MÅhle ?
End Area
%
%
AREA A3
    MsgAccess    Normal
    Type         Squish
    MsgName      PREISE.GER
    MsgInfo      Preise in ? und ùre
    Echomail     D:\MSGS\PREISE
    Origin       0 Online User der Die MÅhle ?
End Area
%
%
AREA B1
    MsgAccess    Normal
    Type         Squish
    MsgName      ALT.GER
    MsgInfo      GrÅ·e wie bisher (Codepage-Bytes)
    Echomail     D:\MSGS\ALT
    Origin       0 Box …Õª ù
End Area
%
