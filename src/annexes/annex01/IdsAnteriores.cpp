/*
 * Loads ids by key into a hash, then gives one back only after checking the table itself.
 */
#include "IdsAnteriores.h"

void IdsAnteriores::le(const Banco& banco, const QString& sql, const QVariantList& parametros)
{
    ids.clear();
    // When a key repeats, the id of its last row stays.
    for (Consulta c = banco.consulta(sql, parametros); !c.eof(); c.proximo())
        ids.insert(c.texto(0), c.inteiro(1));
}

qint64 IdsAnteriores::livre(const Banco& banco, const QString& tabela, const QString& colunaId,
                            const QString& chave) const
{
    const qint64 id = ids.value(chave, 0);
    if (id == 0) return 0;
    // Asked afresh at each call, since a row inserted after the read may hold the id.
    const bool ocupado = banco
                             .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?")
                                          .arg(Identificador(tabela), Identificador(colunaId)),
                                      {id})
                             .isValid();
    return ocupado ? 0 : id;
}
