; ECHOS.CTL, von Hand gepflegt
AREA	F001
    MsgAccess Normal
    Type      Squish
    MsgName   ONE
    Echomail  D:\ONE
End Area
