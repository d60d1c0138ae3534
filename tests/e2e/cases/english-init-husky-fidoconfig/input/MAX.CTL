Name Husky BBS
Address 2:2480/55
