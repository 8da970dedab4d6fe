#include "FalhaArmazem.h"

#include "platform/Erro.h"
#include "platform/Mensagens.h"

#include <limits>

namespace {

// ProximoCodigo's failure, caught by ExecutaArmazem: its box comes first.
struct FalhaCodigo
{
    QString tabela;
    std::exception_ptr erro;
};

} // namespace

void RecusaArmazem(const QString& aviso)
{
    throw FalhaArmazem{{{aviso, {}}}};
}

int ProximoCodigoArmazem(const Banco& banco, const QString& tabela, const QString& coluna)
{
    int id = 0;
    try {
        // A column of digits kept as text ("001") counts as a number.
        const QVariant maior =
            banco.escalar(QStringLiteral("SELECT MAX(CAST(%1 AS INTEGER)) FROM %2")
                              .arg(Identificador(coluna), Identificador(tabela)));
        if (maior.isNull()) return 1;
        const qint64 proximo = maior.toLongLong() + 1;
        if (proximo > std::numeric_limits<qint32>::max() ||
            proximo < std::numeric_limits<qint32>::min())
            throw Erro(QStringLiteral("VADU"), 6, QStringLiteral("Estouro"));
        id = int(proximo);
    } catch (const std::exception&) {
        throw FalhaCodigo{tabela, std::current_exception()};
    }
    if (id <= 0)
        throw Erro(TituloPrograma, 0,
                   QStringLiteral("Não foi possível obter o próximo código de ") + tabela);
    return id;
}

FalhaArmazem FalhaDoErroAtual(const QString& textoErro)
{
    try {
        throw;
    } catch (const FalhaCodigo& f) {
        return {{{QStringLiteral("Erro Carregando Código ") + f.tabela, f.erro},
                 {textoErro,
                  std::make_exception_ptr(Erro(
                      TituloPrograma, 0,
                      QStringLiteral("Não foi possível obter o próximo código de ") + f.tabela))}}};
    } catch (...) {
        return {{{textoErro, std::current_exception()}}};
    }
}
