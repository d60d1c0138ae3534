%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA A1
    MsgAccess    Normal
    Type         Squish
    MsgName      LONG.AREA.TAG
    MsgInfo      Lang
    Echomail     D:\L
    Origin       0 Online User der Testbox
End Area
%
%
AREA B1
    MsgAccess    Normal
    Type         *.MSG
    MsgName      SHORT
    MsgInfo      Kurz
    Echomail     D:\S
    Origin       0 Online User der Testbox
End Area
%
%
AREA A2
    MsgAccess    Normal
    Type         *.MSG
    MsgName      NODESC
    MsgInfo      KEINE BESCHREIBUNG - INFORMIERE SYSOP
    Echomail     D:\N
    Origin       0 Online User der Testbox
End Area
%
%
AREA A3
    MsgAccess    Normal
    Type         *.MSG
    MsgName      NUM
    MsgInfo      KEINE BESCHREIBUNG - INFORMIERE SYSOP
    Echomail     D:\U
    Origin       0 Online User der Testbox
End Area
%
