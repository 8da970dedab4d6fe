#include "FalhaArmazem.h"

#include "platform/Erro.h"
#include "platform/Mensagens.h"
#include "shell/Auxiliares.h"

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
        id = ProximoCodigo(banco, tabela, coluna);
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
