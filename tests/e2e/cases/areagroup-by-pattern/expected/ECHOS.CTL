%
%CREATED BY TARNVEX 1.01 Echomail-Bereichsgenerator
%
%
AREA F1
    MsgAccess    Normal
    Type         Squish
    MsgName      FIDO.GER
    MsgInfo      Fidonet
    Echomail     /msg/fidoger
    Origin       0 Online User der Testbox
End Area
%
%
AREA F2
    MsgAccess    Normal
    Type         Squish
    MsgName      FIDO.GER.TEST
    MsgInfo      Test
    Echomail     /msg/fidotest
    Origin       0 Online User der Testbox
End Area
%
%
AREA F3
    MsgAccess    Normal
    Type         Squish
    MsgName      LOCAL.FIDO.TALK
    MsgInfo      Fido lokal
    Echomail     /msg/localfido
    Origin       0 Online User der Testbox
End Area
%
%
AREA L1
    MsgAccess    Worthy
    Type         Squish
    MsgName      LOCAL.CHAT
    MsgInfo      Plaudern
    Echomail     /msg/chat
    Origin       0 Online User der Testbox
End Area
%
%
AREA L2
    MsgAccess    Worthy
    Type         Squish
    MsgName      ALT.OWN
    MsgInfo      Eigene Gruppe L
    Echomail     /msg/altown
    Origin       0 Online User der Testbox
End Area
%
%
AREA FD1
    MsgAccess    Clerk
    Type         Squish
    MsgName      ALT.WORD
    MsgInfo      Eigene Gruppe Fido
    Echomail     /msg/altword
    Origin       0 Online User der Testbox
End Area
%
%
AREA X1
    MsgAccess    Extra
    Type         Squish
    MsgName      ALT.BIN
    MsgInfo      Binaries
    Echomail     /msg/altbin
    Origin       0 Online User der Testbox
End Area
%
