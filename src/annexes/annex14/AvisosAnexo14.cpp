/*
 * Asks the body database for the two registers the Annex 14 import leans on and turns a missing
 * one into a text for the user. Beside that it holds one function slot for the whole process:
 * InstalaAvisosImportacao fills it and AntesDaImportacao runs it, so the notices appear only if
 * the installation came first.
 */
#include "AvisosAnexo14.h"

#include "annexes/registers/descricao/DescricaoAnexo26.h"
#include "platform/Banco.h"
#include "shell/Sessao.h"

namespace AvisosAnexo14 {

namespace {

// The window folder's gate, installed with its windows: it tells through boxes.
std::function<bool(const Sessao&)>& avisosImportacao()
{
    // Built on the first call, so it can be installed at any moment of the start-up.
    static std::function<bool(const Sessao&)> a;
    return a;
}

} // namespace

QString PendenciasImportacao(const Banco& b, const Bimestre& periodo)
{
    QString pendente;
    const qint64 contas =
        b.escalar(Descricao26::Sql("SELECT count(*) FROM {TabelaConta} WHERE {Periodo} = ?"),
                  {periodo.chave()})
            .toLongLong();
    if (contas == 0) pendente = QStringLiteral("O Anexo 26 deve ser preenchido primeiramente.");
    const qint64 ordenadores =
        b.escalar(
             QStringLiteral("SELECT count(*) FROM Pessoa WHERE idTipoDocumentoIdentificador = 0"))
            .toLongLong();
    // This text takes the place of the account one: with both counts at 0 it alone is returned.
    if (ordenadores == 0)
        pendente = QStringLiteral(
                       "Não existem Ordenadores de Despesa cadastrados. Antes de proceder com a "
                       "entrada de informações do Anexo 14 realizar o cadastro destas pessoas "
                       "atravéz do Anexo 42 ou realizar a atualização dessas informações atravez "
                       "de .") +
                   QStringLiteral("\r\n");
    return pendente;
}

bool AntesDaImportacao(const Sessao& s)
{
    const std::function<bool(const Sessao&)>& a = avisosImportacao();
    return a ? a(s) : true;
}

void InstalaAvisosImportacao(std::function<bool(const Sessao&)> avisos)
{
    avisosImportacao() = std::move(avisos);
}

} // namespace AvisosAnexo14
