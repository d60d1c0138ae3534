%
old area control file, must survive
