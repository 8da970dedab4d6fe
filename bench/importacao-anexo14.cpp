// importacao-anexo14: an Annex 14 file of 100,000 lines (each commitment followed
// by its liquidation, its payment and an annulment of part of it) imported through
// the line checks and the chain's writer, against inserting the same rows into the
// same four tables with SQLite in one transaction.
#include "Importacao.h"
#include "Medida.h"
#include "Programa.h"

#include "annexes/annex14/ImportacaoAnexo14.h"
#include "annexes/frames/ArquivoImportacao.h"
#include "platform/Banco.h"
#include "shell/Sessao.h"
#include "support/CadastrosAnexo14.h"

#include <QFile>
#include <stdexcept>

namespace {

// VADU_BENCH_LINHAS shortens the file for a quick look.
const int Grupos = [] {
    // The count of lines is divided by four because a group always has four lines. The default
    // gives 25,000 groups; a request for 1,001 lines gives 250 groups, so 1,000 lines. An unset,
    // non-numeric, zero or negative value falls back to 100,000, and a value from 1 to 3 gives no
    // groups.
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VADU_BENCH_LINHAS", &ok);
    return (ok && n > 0 ? n : 100000) / 4;
}();

// The commitment number comes from the group's index, so no two groups share one. Grupo and
// Referencia both call this, which keeps the file and the plain inserts on the same numbers.
QByteArray Nota(int i)
{
    return "NE" + QByteArray::number(i);
}

// The four lines of one commitment.
QByteArray Grupo(int i)
{
    // The liquidation, payment and annulment name their commitment by this number, so the
    // commitment line has to come before them.
    const QByteArray nota = Nota(i);
    // The amounts fit inside one another: of 100000 committed, 50000 is liquidated, 20000 of that
    // is paid and 1000 is annulled, which leaves 99000, still above the liquidation. "L1" and
    // "001" repeat in each group, so only the commitment number tells the groups apart.
    return Empenho(100000, nota) + "\r\n" + Liquidacao(50000, "L1", nota) + "\r\n" +
           Pagamento(20000, "001", nota) + "\r\n" + AnulaEmpenho(1000, nota) + "\r\n";
}

// These are the four tables that Referencia fills; a table added there belongs here too, since
// main passes this list to Compara.
const char* const Tabelas[] = {"tabAnexo14Movimento", "tabAnexo14_Liquidacao",
                               "tabAnexo14_Pagamento", "tabAnexo14Anulacoes"};

// The same rows, their ids known beforehand, as plain inserts.
void Referencia(const Banco& b)
{
    // The ids of the people are looked up once, before the loop, so the inserts bind ready values
    // instead of paying for a query per group.
    const QVariant credor =
        b.escalar(QStringLiteral("SELECT idPessoa FROM Pessoa WHERE numeroDocumentoIdentificador "
                                 "= ?"),
                  {QString::fromLatin1(Cnpj)});
    const QVariant pessoa =
        b.escalar(QStringLiteral("SELECT idPessoa FROM Pessoa WHERE numeroDocumentoIdentificador "
                                 "= ?"),
                  {QString::fromLatin1(Cpf)});
    // There is no filter here: the payment only needs the id of a bank account from the registers.
    const QVariant conta =
        b.escalar(QStringLiteral("SELECT idAnexo26ContaBancaria FROM tabAnexo26ContaBancaria"));
    // One timestamp serves the whole run, so the clock is not read again for each row.
    const QVariant agora = TextoDataBanco(QDateTime::currentDateTime());
    // Without an open transaction SQLite would commit each statement by itself, and the reference
    // would mostly measure commits.
    Transacao t(b);
    for (int i = 0; i < Grupos; ++i) {
        const QString nota = QString::fromLatin1(Nota(i));
        // Five values are bound, in the order number, amount, creditor, authorising person and
        // timestamp; the rest are constants written into the statement.
        b.executa(
            QStringLiteral(
                "INSERT INTO tabAnexo14Movimento (bimestre_referencia, numero_processo_despesa, "
                "TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio, "
                "numero_recibo_licitacao, "
                "data_procedimento_licitatorio, nota_empenho, TipoEmpenho_idTipoEmpenho, "
                "data_empenho, valor_empenho, Pessoa_idPessoa_Credor, "
                "ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO, "
                "ClassificacaoFuncionalFuncao_idClassificacaoFuncionalFuncao, "
                "ClassificacaoFuncionalSubfuncao_idClassificacaoFuncionalSubfunca, "
                "ClassificacaoProgramaticaProjeto_idClassificacaoProgramaticaProj, "
                "ClassificacaoNaturezaCategoriaEconomica_id, "
                "ClassificacaoNaturezaGrupoNaturezaDespesa_id, "
                "ClassificacaoNaturezaModalidadeAplicacao_id, "
                "ClassificacaoNaturezaElementoDespesa_id, "
                "ClassificacaoNaturezaDesdobramentoDespesa_id, Fonte_idFonte, "
                "Pessoa_idPessoa_Ordenador, RecursoVinculado_idRecursoVinculado, justificativa, "
                "hora_insert_registro) VALUES ('201604', 'PROC1', 1, '123', '2016-03-01', ?, 1, "
                "'2016-07-05', ?, ?, 901, 4, 122, 1, 3, 3, 90, 30, 1, 1, ?, 1, 'Compra', ?)"),
            {nota, QVariant::fromValue(Moeda::deCentavos(100000)), credor, pessoa, agora});
        // The id must be read before the next insert replaces it. Both the liquidation and the
        // annulment below refer to it.
        const qint64 empenho = b.ultimoId();
        // The invoiced amount and the liquidated amount are both 50000 centavos, hence the same
        // value bound twice.
        b.executa(
            QStringLiteral(
                "INSERT INTO tabAnexo14_Liquidacao (bimestre_referencia, "
                "Anexo14Empenho_idAnexo14Empenho, TipoDocumentoFiscal_idTipoDocumentoFiscal, "
                "numero_processo_pagamento, numero_documento_fiscal, "
                "numero_serie_documento_fiscal, "
                "data_emissao_documento_fiscal, numero_chave, valor_faturado, "
                "numero_documento_liquidacao, data_liquidacao, valor_liquidacao, "
                "Pessoa_idPessoa_credor, Pessoa_idPessoa_responsavel, datahora_insert_registro) "
                "VALUES ('201604', ?, 3, 'PP1', '123', '', '2016-07-06', '', ?, 'L1', "
                "'2016-07-06', ?, "
                "?, ?, ?)"),
            {empenho, QVariant::fromValue(Moeda::deCentavos(50000)),
             QVariant::fromValue(Moeda::deCentavos(50000)), credor, pessoa, agora});
        // The payment hangs from the liquidation, not from the commitment, so it needs this second
        // id.
        const qint64 liquidacao = b.ultimoId();
        b.executa(
            QStringLiteral(
                "INSERT INTO tabAnexo14_Pagamento (bimestre_referencia, "
                "Anexo14Liquidacao_idAnexo14Liquidacao, Anexo26ContaBancaria_idContaBancaria, "
                "documento_pagamento_numero, documento_pagamento_tipo, documento_pagamento_data, "
                "Pessoa_idPessoa_credor, valor_pagamento, retencao_idRetencao) VALUES ('201604', "
                "?, "
                "?, 'OB1', '001', '2016-07-07', ?, ?, 37)"),
            {liquidacao, conta, credor, QVariant::fromValue(Moeda::deCentavos(20000))});
        // The annulment goes back to the commitment's id and also stores its number as text, which
        // is why nota is bound last.
        b.executa(
            QStringLiteral(
                "INSERT INTO tabAnexo14Anulacoes (bimestre_referencia, "
                "Anexo14Movimento_idAnexo14Empenho, nota_anulacao, valor_anulado, motivo_anulacao, "
                "data_anulacao, datahora_insert_registro, numero_empenho) VALUES ('201604', ?, "
                "'AN1', "
                "?, 'Erro de valor', '2016-07-08', ?, ?)"),
            {empenho, QVariant::fromValue(Moeda::deCentavos(1000)), agora, nota});
    }
    t.confirma();
}

} // namespace

int main(int argc, char** argv)
{
    return Medida::Executa(
        argc, argv, "importacao-anexo14", [](ProgramaTeste& p, MensagensGravadas&) {
            p.criaOrgao();
            Sessao sessao = SessaoAtual(); // the body the program fixture opened
            // The period has to agree with the 201604 in the file's header and in the rows of
            // Referencia.
            sessao.periodo = Bimestre(2016, 4);
            const Banco& b = sessao.banco;
            // The registers come before both runs: Referencia looks up its creditor, person and
            // bank account in them.
            PreencheCadastrosAnexo14(b);
            const QString arquivo = p.caminho(QStringLiteral("empenhos.txt"));
            {
                // The inner block ends the life of the QFile, which flushes and closes the file
                // before the importer reads it.
                QFile f(arquivo);
                if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("file");
                f.write(MedidaImportacao::Cabecalho(" A14_201604201604"));
                for (int i = 0; i < Grupos; ++i)
                    f.write(Grupo(i));
                // The closing line, like the header, is left out of the 4 * Grupos passed to
                // Compara.
                f.write("9\r\n");
            }
            // No line pays for a company (type 8): the importer asks nothing.
            MedidaImportacao::Compara(
                "importacao-anexo14", sessao, ImportadorAnexo14DaSessao(sessao, {}), arquivo,
                {std::begin(Tabelas), std::end(Tabelas)}, 4 * Grupos, [&] { Referencia(b); });
        });
}
