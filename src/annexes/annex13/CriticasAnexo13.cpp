/*
 * Judges rows of the Annex 13 registers before they are written or deleted, and answers with a
 * text. Both checks begin with the verdict on the action code. The contract check then follows the
 * action: for a write it looks at the fields, for "E" it asks the database whether amendments
 * still hang on the contract. An exception thrown on the way becomes whatever FalhaDaCritica
 * answers, with the caller's `falha` handed on to it.
 */
#include "CriticasAnexo13.h"

#include "annexes/annex13/descricao/DescricaoAnexo13.h"
#include "platform/Banco.h"
#include "shell/Conversoes.h"
#include "store/CriticasRegistros.h"
#include "store/PesquisasNumeros.h"

namespace {

// Empty, or not a date from 1900 on.
bool dataContratoFalha(const QString& t)
{
    // The blank test comes first, so ValidaData is asked only about text that CampoVazio let
    // through.
    return CampoVazio(t) || !ValidaData(t);
}

} // namespace

QString ValidaLicitacaoAnexo13(const QString& acao, const FalhaCritica& falha, const QStringList&)
{
    const QString contexto = QStringLiteral("Erro ao tentar validar dados do Anexo13 ");
    try {
        return ValidaCodigoAcao(acao).trimmed();
    } catch (...) {
        return FalhaDaCritica(contexto, falha);
    }
}

QString ValidaContratoAnexo13(const Banco& banco, const FalhaCritica& falha, const QString& acao,
                              const QString& numeroProcessoDespesa, const QString&,
                              const QString& numeroContrato, const QString& valorContrato,
                              const QString& inicioVigencia, const QString& terminoVigencia,
                              const QString& dataAssinatura, const QString& dataPublicacao,
                              const QString& idContrato, const QString&)
{
    const QString contexto = QStringLiteral("Erro ao tentar validar dados do Anexo13 ");
    try {
        QString resposta = ValidaCodigoAcao(acao).trimmed();
        // A failing field also wipes out the verdict on the action code. With the contract number
        // and the signature date both blank, the answer is the signature date's text.
        if (AcaoGrava(acao)) {
            // Each failing field replaces the answer: it names the last one only.
            if (CampoVazio(numeroProcessoDespesa))
                resposta = QStringLiteral("* Numero Processo Despesa não informado ");
            if (CampoVazio(numeroContrato))
                resposta = QStringLiteral("* Numero Contrato não informado ");
            if (CampoVazio(valorContrato))
                resposta = QStringLiteral("* Valor Contrato não informado ");
            if (dataContratoFalha(inicioVigencia))
                resposta =
                    QStringLiteral("* Data de Inicio Vigencia não informado ou formato inválido ");
            if (dataContratoFalha(terminoVigencia))
                resposta =
                    QStringLiteral("* Data de Termino Vigencia não informado ou formato inválido ");
            if (dataContratoFalha(dataAssinatura))
                resposta = QStringLiteral("* Data de Assinatura não informado ou formato inválido");
            if (dataContratoFalha(dataPublicacao))
                resposta =
                    QStringLiteral("* Data de Publicacao não informado ou formato inválido ");
        } else if (acao == QLatin1String("E")) {
            // A contract id that is no number cannot have amendments pointing at it.
            const auto id = PesquisasNumeros::IdParaConsulta(idContrato);
            // Built once, since the names never change; the id is bound as a value. LIMIT 1 is
            // enough because only the existence of a row matters.
            static const QString temAditivo =
                QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                    .arg(Identificador(Descricao13::Aditivos().nome),
                         Identificador(Descricao13::ColunaContrato()));
            // This text is appended, not assigned, so the verdict on the action code stays in
            // front of it. Without an id the query is skipped.
            if (id && ExisteLinha(banco, temAditivo, {*id}))
                resposta += QStringLiteral(
                    " Não é possível excluir contrato,Existe(m) Aditivo(s) Relacionado(s)");
        }
        return resposta;
    } catch (...) {
        return FalhaDaCritica(contexto, falha);
    }
}
