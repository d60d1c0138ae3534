; ECHOS.CTL, von Hand gepflegt
msgarea F001
    MsgAccess Normal
    Type      Squish
    MsgName   ONE
    Echomail  D:\ONE
End Area
