%
%CREATED BY TARNVEX 1.01 echomail area generator
%
%
AREA G1
    MsgAccess    Normal
    Type         Squish
    MsgName      TWO.GER
    MsgInfo      Bereich TWO
    Echomail     D:\MSGS\TWO
    Origin       0 Online users of Testbox
End Area
%
%
AREA A1
    MsgAccess    Normal
    Type         Squish
    MsgName      TWO.GER
    MsgInfo      Bereich TWO
    Echomail     D:\MSGS\TWO
    Origin       0 Online users of Testbox
End Area
%
%
AREA G2
    MsgAccess    Normal
    Type         Squish
    MsgName      THREE.GER
    MsgInfo      Bereich THREE
    Echomail     D:\MSGS\THREE
    Origin       0 Online users of Testbox
End Area
%
%
AREA A2
    MsgAccess    Normal
    Type         Squish
    MsgName      THREE.GER
    MsgInfo      Bereich THREE
    Echomail     D:\MSGS\THREE
    Origin       0 Online users of Testbox
End Area
%
%
AREA G3
    MsgAccess    Normal
    Type         Squish
    MsgName      FIVE.GER
    MsgInfo      Bereich FIVE
    Echomail     D:\MSGS\FIVE
    Origin       0 Online users of Testbox
End Area
%
%
AREA A3
    MsgAccess    Normal
    Type         Squish
    MsgName      FIVE.GER
    MsgInfo      Bereich FIVE
    Echomail     D:\MSGS\FIVE
    Origin       0 Online users of Testbox
End Area
%
%
AREA G4
    MsgAccess    Normal
    Type         Squish
    MsgName      SIX.GER
    MsgInfo      Bereich SIX
    Echomail     D:\MSGS\SIX
    Origin       0 Online users of Testbox
End Area
%
%
AREA A4
    MsgAccess    Normal
    Type         Squish
    MsgName      SIX.GER
    MsgInfo      Bereich SIX
    Echomail     D:\MSGS\SIX
    Origin       0 Online users of Testbox
End Area
%
%
AREA B1
    MsgAccess    Normal
    Type         Squish
    MsgName      EIGHT.GER
    MsgInfo      Bereich EIGHT
    Echomail     D:\MSGS\EIGHT
    Origin       0 Online users of Testbox
End Area
%
%
AREA B2
    MsgAccess    Normal
    Type         Squish
    MsgName      NINE.GER
    MsgInfo      Bereich NINE
    Echomail     D:\MSGS\NINE
    Origin       0 Online users of Testbox
End Area
%
%
AREA B3
    MsgAccess    Normal
    Type         Squish
    MsgName      TEN.GER
    MsgInfo      Bereich TEN
    Echomail     D:\MSGS\TEN
    Origin       0 Online users of Testbox
End Area
%
