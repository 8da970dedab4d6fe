CREATE TABLE IF NOT EXISTS tabAnexo24Limites (Limite TEXT COLLATE NOCASE NOT NULL,
  HabitantesDe INTEGER NOT NULL,
  HabitantesAte INTEGER,
  Percentual INTEGER NOT NULL,
  PRIMARY KEY (Limite, HabitantesDe))
