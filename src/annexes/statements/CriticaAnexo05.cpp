/*
 * Rows that match no catalogue line are reported first and end the check, so the values and their
 * signs are tested only when each row stands for a known line.
 */
#include "CriticasEnvio.h"
#include "annexes/frames/CriticasMovimento.h"

#include "annexes/statements/descricao/DescricoesDemonstrativos.h"
#include "platform/Banco.h"

void Critica05(ContextoCritica& c)
{
    const TabelaAnexo& t = Descricao05::Tabela();
    if (CamposInvalidos(c, Descricao05::Titulo(), t, Descricao05::Catalogo()) > 0) return;
    // The lines that the statement subtracts may be negative.
    static const QList<qint64> subtraidas = {2, 6, 9, 10, 14, 19, 21};
    CriticaTabela(c, Descricao05::Titulo(), t, {.semNegativo = [&](const Consulta& r, int) {
                      const QVariant campo = r.valor(t.campo());
                      return campo.isNull() || !subtraidas.contains(campo.toLongLong());
                  }});
}
