CREATE TABLE IF NOT EXISTS [tabAnexo12RNPInscritosDisponibilidadeCaixa] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [Campo] INTEGER,
  [Descricao] TEXT COLLATE NOCASE,
  [Inscritos] INTEGER,
  [CanceladosPrescritos] INTEGER,
  [Pagos] INTEGER,
  [APagar] INTEGER,
  [ParcelaConsideradanoLimite] INTEGER
  )
