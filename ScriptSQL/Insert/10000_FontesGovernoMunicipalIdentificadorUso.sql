INSERT OR IGNORE INTO [FontesGovernoMunicipalIdentificadorUso] ([idFonteIdentificadorUso], [codigo], [descricao]) VALUES (1, '0', 'Recursos não destinados à contrapartida');
INSERT OR IGNORE INTO [FontesGovernoMunicipalIdentificadorUso] ([idFonteIdentificadorUso], [codigo], [descricao]) VALUES (2, '1', 'Contrapartida - Banco Internacional para a Reconstrução e o Desenvolvimento - BIRD');
INSERT OR IGNORE INTO [FontesGovernoMunicipalIdentificadorUso] ([idFonteIdentificadorUso], [codigo], [descricao]) VALUES (3, '2', 'Contrapartida - Banco Interamericano de Desenvolvimento - BID');
INSERT OR IGNORE INTO [FontesGovernoMunicipalIdentificadorUso] ([idFonteIdentificadorUso], [codigo], [descricao]) VALUES (4, '3', 'Contrapartida de empréstimos com enfoque setorial amplo');
INSERT OR IGNORE INTO [FontesGovernoMunicipalIdentificadorUso] ([idFonteIdentificadorUso], [codigo], [descricao]) VALUES (5, '4', 'Contrapartida de outros empréstimos');
INSERT OR IGNORE INTO [FontesGovernoMunicipalIdentificadorUso] ([idFonteIdentificadorUso], [codigo], [descricao]) VALUES (6, '5', 'Contrapartida de doações');
