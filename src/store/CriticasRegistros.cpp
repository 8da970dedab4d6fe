#include "CriticasRegistros.h"

#include "annexes/descricoes/DescricaoAnexo01.h"
#include "annexes/descricoes/DescricaoAnexo14.h"
#include "platform/Banco.h"
#include "platform/Erro.h"
#include "platform/Mensagens.h"
#include "shell/Conversoes.h"
#include "shell/DadosOrgao.h"
#include "shell/Documentos.h"
#include "shell/Estado.h"
#include "store/PesquisasNumeros.h"
#include "store/ValoresBanco.h"

namespace {

const Banco& orgao()
{
    return Estado().BancoOrgao;
}

const QChar CR(13);

bool vazio(const QString& t)
{
    return t.trimmed().isEmpty();
}

bool naoNumero(const QString& t)
{
    return !EhNumero(t);
}

bool naoData(const QString& t)
{
    return !EhData(t);
}

// Empty, or not a date from 1900 on.
bool dataContratoFalha(const QString& t)
{
    return vazio(t) || !ValidaData(t);
}

bool acaoGrava(const QString& acao)
{
    return acao == QLatin1String("A") || acao == QLatin1String("I");
}

bool existe(const QString& sql, const QVariantList& parametros)
{
    return !orgao().escalar(sql, parametros).isNull();
}

// The end of the checks that answer their faults as text: an error of their own
// shows the box (the context followed by the error's description) and answers the
// description, which is never empty, so that the window refuses the row.
QString falhaDaCritica(const QString& contexto)
{
    const QString descricao = DescricaoErroAtual();
    MostraErro(contexto + descricao);
    return descricao.trimmed().isEmpty() ? contexto.trimmed() : descricao;
}

} // namespace

// --- Annex 13 ---

QString ValidaCodigoAcao(const QString& acao)
{
    const QString a = acao.trimmed();
    if (a == QLatin1String("I") || a == QLatin1String("A") || a == QLatin1String("E"))
        return QString();
    if (a.isEmpty()) return QStringLiteral(" Informe a Ação, é obrigatório informar.");
    return QStringLiteral("Código da Ação inválida, verifique a passagem de código.");
}

QString ValidaLicitacaoAnexo13(const QString& acao, const QStringList&)
{
    const QString contexto = QStringLiteral("Erro ao tentar validar dados do Anexo13 ");
    try {
        return ValidaCodigoAcao(acao).trimmed();
    } catch (...) {
        return falhaDaCritica(contexto);
    }
}

QString ValidaContratoAnexo13(const QString& acao, const QString& numeroProcessoDespesa,
                              const QString&, const QString& numeroContrato,
                              const QString& valorContrato, const QString& inicioVigencia,
                              const QString& terminoVigencia, const QString& dataAssinatura,
                              const QString& dataPublicacao, const QString& idContrato,
                              const QString&)
{
    const QString contexto = QStringLiteral("Erro ao tentar validar dados do Anexo13 ");
    try {
        QString resposta = ValidaCodigoAcao(acao).trimmed();
        if (acaoGrava(acao)) {
            // Each failing field replaces the answer: it names the last one only.
            if (vazio(numeroProcessoDespesa))
                resposta = QStringLiteral("* Numero Processo Despesa não informado ");
            if (vazio(numeroContrato))
                resposta = QStringLiteral("* Numero Contrato não informado ");
            if (vazio(valorContrato)) resposta = QStringLiteral("* Valor Contrato não informado ");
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
            if (id && existe(QStringLiteral("SELECT 1 FROM tabAnexo13Aditivos WHERE idContrato = ? "
                                            "LIMIT 1"),
                             {*id}))
                resposta += QStringLiteral(
                    " Não é possível excluir contrato,Existe(m) Aditivo(s) Relacionado(s)");
        }
        return resposta;
    } catch (...) {
        return falhaDaCritica(contexto);
    }
}

// --- Annex 21 ---

bool ValidaConvenioAnexo21(const QString& numeroProcesso, const QString& cnpjRecebedor,
                           const QString& nomeRecebedor, const QString& objeto,
                           const QString& fonteRecurso01, const QString& valorFonte01,
                           const QString& inicioVigencia, const QString& terminoVigencia)
{
    return ExecutaValidacao(QStringLiteral("Erro ao tentar validar dados do Anexo 21 - Convênios"),
                            [&](QString& m) {
                                if (vazio(numeroProcesso))
                                    m += QStringLiteral("*Número do Processo.") + CR;
                                QString cnpj = cnpjRecebedor.trimmed();
                                if (ValidaCNPJ(cnpj).isEmpty())
                                    m += QStringLiteral("*CNPJ do Recebedor.") + CR;
                                if (vazio(nomeRecebedor))
                                    m += QStringLiteral("*Nome do Recebedor.") + CR;
                                if (vazio(objeto))
                                    m += QStringLiteral("*Objeto da Formalização.") + CR;
                                if (vazio(fonteRecurso01))
                                    m += QStringLiteral("*Fonte de Recursos 01.") + CR;
                                if (naoNumero(valorFonte01))
                                    m += QStringLiteral("*Valor da Fonte 01.") + CR;
                                if (naoData(inicioVigencia))
                                    m += QStringLiteral("*Data de Início da Vigência.") + CR;
                                if (naoData(terminoVigencia))
                                    m += QStringLiteral("*Data de Término da Vigência.") + CR;
                            });
}

bool ValidaAditivoAnexo21(const QString& numeroTermo, const QString& objetivo,
                          const QString& valorAditivo, const QString& inicioVigencia,
                          const QString& terminoVigencia)
{
    return ExecutaValidacao(
        QStringLiteral("Erro ao tentar validar dados do Anexo 21 - Termos Aditivos"),
        [&](QString& m) {
            if (vazio(numeroTermo)) m += QStringLiteral("*Número do Termo.") + CR;
            if (vazio(objetivo)) m += QStringLiteral("*Objetivo do Aditivo.") + CR;
            if (naoNumero(valorAditivo)) m += QStringLiteral("*Valor do Aditivo.") + CR;
            if (naoData(inicioVigencia)) m += QStringLiteral("*Início da Vigência.") + CR;
            if (naoData(terminoVigencia)) m += QStringLiteral("*Término da Vigência.") + CR;
        });
}

bool ValidaExecucaoAnexo21(const QString& dataEntregaRecurso, const QString& valorExecutado)
{
    return ExecutaValidacao(QStringLiteral("Erro ao tentar validar dados do Anexo 21 - Execução"),
                            [&](QString& m) {
                                if (naoData(dataEntregaRecurso))
                                    m += QStringLiteral("*Data de Entrega dos Recursos.") + CR;
                                if (naoNumero(valorExecutado))
                                    m += QStringLiteral("*Valor Executado.") + CR;
                            });
}

// --- Annex 25 ---

bool ValidaConcessaoAnexo25(const QString& numeroProcesso, const QString& orgaoBeneficiado,
                            const QString& objetoSolicitacao, const QString& fundamentoLegal,
                            const QString& nome, const QString& cpf, const QString& dataConcessao,
                            const QString& numeroEmpenho, const QString& valorSuprimento)
{
    return ExecutaValidacao(QStringLiteral("Erro Validando dados do Anexo 25 - Concessão"),
                            [&](QString& m) {
                                if (vazio(numeroProcesso))
                                    m += QStringLiteral("*Número do Processo.") + CR;
                                if (vazio(orgaoBeneficiado))
                                    m += QStringLiteral("*Órgão/Unidade Beneficiada.") + CR;
                                if (vazio(objetoSolicitacao))
                                    m += QStringLiteral("*Solicitação.") + CR;
                                if (vazio(fundamentoLegal))
                                    m += QStringLiteral("*Fundamento Legal.") + CR;
                                if (vazio(nome)) m += QStringLiteral("*Nome do Suprido.") + CR;
                                QString numero = cpf;
                                if (!ValidaCPF(numero))
                                    m += QStringLiteral("*CPF do Suprido.") + CR;
                                if (naoData(dataConcessao))
                                    m += QStringLiteral("*Data de Concessão.") + CR;
                                if (vazio(numeroEmpenho))
                                    m += QStringLiteral("*Número do Empenho.") + CR;
                                if (naoNumero(valorSuprimento))
                                    m += QStringLiteral("*Valor do Suprimento.") + CR;
                            });
}

bool ValidaPrestacaoAnexo25(const QString& dataEntrega, const QString& dataprazo,
                            const QString& valor)
{
    return ExecutaValidacao(QStringLiteral("Erro Validando dados do Anexo 25 - Prestação"),
                            [&](QString& m) {
                                if (naoData(dataEntrega))
                                    m += QStringLiteral("*Data de Entrega dos Recursos.") + CR;
                                if (naoNumero(dataprazo))
                                    m += QStringLiteral("*Prazo de Aplicação.") + CR;
                                if (naoNumero(valor)) m += QStringLiteral("*Valor Aplicado.") + CR;
                            });
}

// --- Annex 14 procurement types ---

bool ExigeEntregaLicitacao(const QString& idTipoProcedimento)
{
    const QVariant id = ParametroInteiro(idTipoProcedimento);
    const Consulta c = orgao().consulta(
        ComTabelasAnexo14(QStringLiteral(
            "SELECT {entregaLicitacao} FROM "
            "{tipoProcedimento} WHERE {idTipoProcedimento} = ?")),
        {id});
    if (c.eof()) return false;
    if (c.valor(0).isNull()) throw Erro(TituloPrograma, 94, QStringLiteral("Uso inválido de Nulo"));
    return c.inteiro(0) != 0;
}

// --- Annexes 01 and 09 ---

QString ValidaAnexo09(const QString& acao, const QString&, const QString&, const QString& exercicio,
                      const QString& recValor, const QString& despValor,
                      const QString& resultadoValor, const QString& saldoFinanceiroExercicio)
{
    try {
        if (!acaoGrava(acao)) return QString();
        QString r;
        if (vazio(exercicio)) r += QStringLiteral(" Informe o Exercício; ");
        if (vazio(recValor)) r += QStringLiteral(" Informe as Receitas Previdenciarias; ");
        if (vazio(despValor)) r += QStringLiteral(" Informe as Despesas Previdenciarias; ");
        if (vazio(resultadoValor)) r += QStringLiteral(" Informe o Resultado Previdenciário; ");
        if (vazio(saldoFinanceiroExercicio))
            r += QStringLiteral(" Informe o Saldo Financeiro doe Exercício; ");
        return r;
    } catch (...) {
        return falhaDaCritica(QStringLiteral("Erro ao tentar validar dados do Anexo09 "));
    }
}

QString ValidaProgramaAnexo01(const QString& acao, const QString& codigo, const QString& descricao)
{
    try {
        QString r;
        if (vazio(codigo)) r += QStringLiteral(" Informe o Programa; ");
        if (vazio(descricao)) r += QStringLiteral(" Informe a  Descrição; ");
        if (acaoGrava(acao) &&
            existe(
                QStringLiteral("SELECT 1 FROM ClassificacaoProgramaticaPrograma WHERE codigo = ? "
                               "AND bimestre_referencia = ? LIMIT 1"),
                {codigo, Estado().BimReferenciaAtual}))
            r += QStringLiteral(" Este programa já existe;");
        return r;
    } catch (...) {
        return falhaDaCritica(QStringLiteral(
            "Erro ao tentar validar dados do Anexo01 - Classificação Programática. Programa"));
    }
}

QString ValidaFonteAnexo01(const QString& acao, const QString& codigo, const QString& descricao)
{
    try {
        QString r;
        if (vazio(codigo)) r += QStringLiteral(" Informe a Fonte de  Recurso; ");
        if (vazio(descricao)) r += QStringLiteral(" Informe a  Descrição da Fonte de  Recurso; ");
        const QString periodo = Estado().BimReferenciaAtual;
        if (acaoGrava(acao)) {
            // A municipal body links its sources from FontesGovernoMunicipal, any other
            // from FontesGovernoEstadual.
            const bool municipal = RetornaEsfera() == QLatin1String("M");
            const QString sql =
                municipal
                    ? QStringLiteral("SELECT 1 FROM Fontes f JOIN FontesGovernoMunicipal m ON "
                                     "f.FontesGovernoMunicipal_idFontesGovernoMunicipal = "
                                     "m.idFontesGovernoMunicipal WHERE m.codigo = ? AND "
                                     "f.BimReferencia = ? LIMIT 1")
                    : QStringLiteral("SELECT 1 FROM Fontes f JOIN FontesGovernoEstadual e ON "
                                     "f.FontesGovernoEstadual_idFontesGovernoEstadual = "
                                     "e.idFontesGovernoEstadual WHERE e.codigo = ? AND "
                                     "f.BimReferencia = ? LIMIT 1");
            if (existe(sql, {codigo, periodo}))
                r += QStringLiteral(" A fonte de recurso já existe.");
        }
        if (acao == QLatin1String("E") &&
            existe(ComTabelasAnexo01(QStringLiteral("SELECT 1 FROM {receita} WHERE {fonteReceita} = ? AND "
                                  "BimReferencia = ? LIMIT 1")),
                   {codigo, periodo}))
            r += QStringLiteral("Impossível excluir, fonte já utilizada no cadastro de receita");
        return r;
    } catch (...) {
        return falhaDaCritica(QStringLiteral(
            "Erro ao tentar validar dados do Anexo01 - Cadastro de Fonte de Recursos. "));
    }
}
