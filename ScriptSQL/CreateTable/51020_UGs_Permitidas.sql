CREATE TABLE [UGs_Permitidas] (
  [codigo] TEXT COLLATE NOCASE,
  [Descricao] TEXT COLLATE NOCASE
  )
