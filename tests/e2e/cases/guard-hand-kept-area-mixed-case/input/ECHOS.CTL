; ECHOS.CTL, von Hand gepflegt
Area F001
    MsgAccess Normal
    Type      Squish
    MsgName   ONE
    Echomail  D:\ONE
End Area
