% Maximus 3, von Hand
%
  msgarea F1
    Tag FIDO.GER
    Path /var/max/msg/fidoger
  End MsgArea
