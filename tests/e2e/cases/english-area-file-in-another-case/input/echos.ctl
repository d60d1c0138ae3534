% the old area file, in lower case
