/*
 * Tests row fields and action codes, and carries a check's own error to the window. FalhaDaCritica
 * describes the exception being handled and passes the context with that description to
 * InformaFalhaAtual. That function rethrows the exception so the callback receives it as a
 * std::exception.
 */
#include "CriticasRegistros.h"

#include "platform/Banco.h"
#include "platform/Erro.h"
#include "platform/Mensagens.h"
#include "store/ValoresBanco.h"

bool CampoVazio(const QString& t)
{
    return t.trimmed().isEmpty();
}

bool AcaoGrava(const QString& acao)
{
    return acao == QLatin1String("A") || acao == QLatin1String("I");
}

bool ExisteLinha(const Banco& banco, const QString& sql, const QVariantList& parametros)
{
    return !banco.escalar(sql, parametros).isNull();
}

void InformaFalhaAtual(const QString& contexto, const FalhaCritica& falha)
{
    // A std::function without a target throws when called, so an unset callback ends here.
    if (!falha) return;
    const std::exception_ptr atual = std::current_exception();
    if (!atual) {
        falha(contexto, Erro(TituloPrograma, 0, QString()));
        return;
    }
    try {
        std::rethrow_exception(atual);
    } catch (const std::exception& e) {
        falha(contexto, e);
    } catch (...) {
        falha(contexto, Erro(TituloPrograma, 0, QStringLiteral("Erro desconhecido.")));
    }
}

QString FalhaDaCritica(const QString& contexto, const FalhaCritica& falha)
{
    const QString descricao = DescricaoErroAtual();
    InformaFalhaAtual(contexto + descricao, falha);
    // A blank description would read as a row without faults, so the trimmed context replaces it.
    return descricao.trimmed().isEmpty() ? contexto.trimmed() : descricao;
}

QString ValidaCodigoAcao(const QString& acao)
{
    const QString a = acao.trimmed();
    if (a == QLatin1String("I") || a == QLatin1String("A") || a == QLatin1String("E"))
        return QString();
    if (a.isEmpty()) return QStringLiteral(" Informe a Ação, é obrigatório informar.");
    return QStringLiteral("Código da Ação inválida, verifique a passagem de código.");
}
