/*
 * Looks up the stored units and responsible-person links through statements whose braces
 * ComNomesAnexo42 swaps for the real table and column names. The functions stand alone and share
 * no state. The id or code handed in is checked first, and one that cannot be searched is answered
 * at once, before a statement runs.
 */
#include "PesquisasAnexo42.h"

#include "annexes/kestal/descricao/DescricaoAnexo42.h"
#include "platform/Banco.h"
#include "shell/Sessao.h"
#include "store/PesquisasNumeros.h"

using PesquisasNumeros::IdParaConsulta;

namespace Anexo42 {

QString RetornaIdMovimentoAPI(const Banco& banco, const QString& idUnidade)
{
    const auto id = IdParaConsulta(idUnidade);
    if (!id) return QString();
    const Consulta c =
        banco.consulta(ComNomesAnexo42(QStringLiteral("SELECT {idUnidade} FROM {unidades} WHERE "
                                                      "{unidadeOrcamentaria} = ? LIMIT 1")),
                       {*id});
    return c.eof() ? QString() : c.texto(0);
}

qint64 RetornaIdMovimentoPorClassificacao(const Banco& banco, const QString& texto)
{
    // The code is bound as text, so "0101" keeps its leading zero in the comparison.
    const QString codigo = texto.trimmed();
    if (!PesquisasNumeros::EhNumerico(codigo)) return 0;
    try {
        const QVariant id =
            banco.escalar(ComNomesAnexo42(QStringLiteral("SELECT {idUnidade} FROM {unidades} WHERE "
                                                         "{classificacao} = ? LIMIT 1")),
                          {codigo});
        return id.isNull() ? 0 : id.toLongLong();
    } catch (const std::exception&) {
        return 0;
    }
}

bool ExisteResponsavel(const Banco& banco, const QString& idPessoa)
{
    try {
        const auto id = IdParaConsulta(idPessoa);
        if (!id) return false;
        // COUNT(*) counts the joined link rows, not the persons: one link gives 1 and so true,
        // while two links of the same person give 2 and so false.
        return banco
                   .escalar(
                       ComNomesAnexo42(QStringLiteral("SELECT COUNT(*) FROM Pessoa p INNER JOIN "
                                                      "{responsaveis} r ON r.{pessoa} = p.idPessoa "
                                                      "WHERE p.idPessoa = ?")),
                       {*id})
                   .toLongLong() == 1;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace Anexo42
