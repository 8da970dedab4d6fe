// Annex 13 of the generic import: contracts with their addenda.
#include "Importacoes.h"

#include "annexes/annex13/descricao/DescricaoAnexo13.h"

#include "platform/Percentual.h"
#include "platform/Valores.h"
#include "shell/Conversoes.h"
#include "shell/Documentos.h"
#include "shell/Estado.h"
#include "store/Pesquisas.h"

namespace {

using Descricao13::Aditivo;
using Descricao13::Contrato;

QString C13(Contrato c)
{
    return Descricao13::Contratos().coluna(int(c));
}

QString A13(Aditivo a)
{
    return Descricao13::Aditivos().coluna(int(a));
}

std::optional<QDate> Data(const CamposLinha& c, const QString& nome)
{
    const QString t = c.value(nome).trimmed();
    // The files' usual form is read at once; any other as the program reads dates.
    if (const std::optional<QDate> d = DataUsual(t)) return d->isValid() ? d : std::nullopt;
    return LeData(t);
}

// A valid date as stored, anything else nothing.
QVariant DataRegra(const CamposLinha& c, const QString& nome)
{
    const std::optional<QDate> d = Data(c, nome);
    return d ? QVariant(*d) : QVariant();
}

const QStringList Datas = {C13(Contrato::Inicio), C13(Contrato::Termino),
                           C13(Contrato::Assinatura), C13(Contrato::Publicacao)};

Layout DatasDe(int inicio)
{
    Layout l;
    for (const QString& n : Datas) {
        l.append(Bruto(n, inicio, 10));
        inicio += 10;
    }
    return l;
}

// The contracted person's document: a CPF for document type "0", else a CNPJ.
QString Documento(const CamposLinha& c)
{
    return c.value(c.value(QStringLiteral("TipoDocumento")) == u"0" ? QStringLiteral("CPF")
                                                                    : QStringLiteral("CNPJ"));
}

// What the run knows of the stored contracts and amendments: read once, after
// the replace, and kept as the run writes. Sought in the tables line by line,
// every key would cost a pass over the period's rows (only the period is
// indexed), and a contract's trimmed number one over every contract.
class Memoria13
{
public:
    // The first contract, of any period, whose number with its blanks cut off
    // is this one; nothing when there is none.
    QVariant contratoDoNumero(const QString& numero)
    {
        le();
        const auto i = m_porNumero.constFind(numero);
        return i == m_porNumero.cend() ? QVariant() : QVariant(*i);
    }
    // The registers the run reads and never writes, each answer asked once a
    // run: the person of a document, whether a CNPJ (or a permitted unit code)
    // is valid, whether a legal basis exists.
    QString idPessoa(const QString& documento)
    {
        return lembra(m_pessoas, documento, [&] { return BuscaIdPessoa(documento); });
    }
    bool cnpjValido(const QString& cnpj)
    {
        return lembra(m_cnpjs, cnpj, [&] {
            QString digitos = cnpj;
            return VerificaUGPermitida(cnpj) || (cnpj.size() == 14 && cnpj.right(2) == ValidaCNPJ(digitos));
        });
    }
    bool baseLegal(const QString& codigo)
    {
        return lembra(m_bases, codigo, [&] {
            return Estado()
                .BancoOrgao
                .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?")
                             .arg(Identificador(Descricao13::TabelaBaseLegal()),
                                  Identificador(Descricao13::CodigoBaseLegal())),
                         {codigo})
                .isValid();
        });
    }

    // Updates the period's contract of this number and process, or adds it.
    void gravaContrato(const QString& numero, const QString& processo, const Colunas& valores)
    {
        le();
        const qint64 novo = grava(Descricao13::Contratos(), m_contratos, {SemCaixa(numero), SemCaixa(processo)},
                                  {{C13(Contrato::Numero), numero}, {C13(Contrato::Processo), processo}}, valores);
        if (novo) m_porNumero.insert(AparaBrancos(numero), novo); // kept when an earlier one has the number
    }
    // Updates the period's amendment of this term of the contract, or adds it.
    void gravaAditivo(const QString& termo, const QVariant& contrato, const Colunas& valores)
    {
        le();
        const Colunas chaves{{A13(Aditivo::Termo), termo}, {Descricao13::ColunaContrato(), contrato}};
        // No contract: no stored amendment matches it.
        if (contrato.isNull()) {
            QHash<ChaveAditivo, qint64> nenhum;
            grava(Descricao13::Aditivos(), nenhum, {}, chaves, valores);
            return;
        }
        grava(Descricao13::Aditivos(), m_aditivos, {SemCaixa(termo), contrato.toLongLong()}, chaves, valores);
    }

private:
    // The keys compare as the tables' columns do: without case (NOCASE); the
    // trimmed number exactly, as TRIM() gives it.
    using ChaveContrato = std::pair<QString, QString>;
    using ChaveAditivo = std::pair<QString, qint64>;

    template <typename T, typename F> static T lembra(QHash<QString, T>& respostas, const QString& chave, F pergunta)
    {
        const auto i = respostas.constFind(chave);
        return i != respostas.cend() ? *i : *respostas.insert(chave, pergunta());
    }

    // Blanks off both ends, as SQL's TRIM() cuts them.
    static QString AparaBrancos(const QString& t)
    {
        qsizetype i = 0, f = t.size();
        while (i < f && t.at(i) == u' ') ++i;
        while (f > i && t.at(f - 1) == u' ') --f;
        return t.mid(i, f - i);
    }

    // The row of the key is updated, or a row of the period added and its id
    // kept, and answered (0 for an update). New rows wait to be written several
    // in one statement (Banco::insereAgrupado), under the id the table would give.
    template <typename Chave>
    qint64 grava(const TabelaAnexo& tabela, QHash<Chave, qint64>& linhas, const Chave& chave, const Colunas& chaves,
                 const Colunas& valores)
    {
        const Banco banco = Estado().BancoOrgao;
        const auto i = linhas.constFind(chave);
        QVariantList v;
        if (i == linhas.cend()) {
            v << Estado().BimReferenciaAtual;
            for (const Colunas* cs : {&chaves, &valores})
                for (const ColunaValor& c : *cs)
                    v << c.valor;
            const qint64 id = banco.insereAgrupado(tabela.nome, tabela.campo(), insercao(tabela, chaves, valores), v);
            linhas.insert(chave, id);
            return id;
        }
        for (const ColunaValor& c : valores)
            v << c.valor;
        banco.executa(atualizacao(tabela, valores), v << *i);
        return 0;
    }
    // The columns of a table's new rows (the period first), and the update of
    // a row's values by its id: made once a run, not at each line.
    const QStringList& insercao(const TabelaAnexo& tabela, const Colunas& chaves, const Colunas& valores)
    {
        if (const auto i = m_insercoes.constFind(tabela.nome); i != m_insercoes.cend()) return *i;
        QStringList nomes{tabela.periodo};
        for (const Colunas* cs : {&chaves, &valores})
            for (const ColunaValor& c : *cs)
                nomes << c.coluna;
        return *m_insercoes.insert(tabela.nome, nomes);
    }
    const QString& atualizacao(const TabelaAnexo& tabela, const Colunas& valores)
    {
        if (const auto i = m_atualizacoes.constFind(tabela.nome); i != m_atualizacoes.cend()) return *i;
        QStringList nomes;
        for (const ColunaValor& c : valores)
            nomes << Identificador(c.coluna);
        return *m_atualizacoes.insert(tabela.nome,
                                      QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                          .arg(Identificador(tabela.nome), nomes.join(QStringLiteral(" = ?, ")),
                                               Identificador(tabela.campo())));
    }

    void le()
    {
        if (m_lida) return;
        m_lida = true;
        const Banco banco = Estado().BancoOrgao;
        const TabelaAnexo& tc = Descricao13::Contratos();
        const TabelaAnexo& ta = Descricao13::Aditivos();
        const QString bim = Estado().BimReferenciaAtual;
        // In the order of the rowids: the first row of a key is the one kept.
        for (Consulta q = banco.consulta(QStringLiteral("SELECT %1, TRIM(%2), %2, %3, %4 = ? FROM %5 ORDER BY %1")
                                             .arg(Identificador(tc.campo()), Identificador(C13(Contrato::Numero)),
                                                  Identificador(C13(Contrato::Processo)), Identificador(tc.periodo),
                                                  Identificador(tc.nome)),
                                         {bim});
             !q.eof(); q.proximo()) {
            const qint64 id = q.valor(0).toLongLong();
            if (q.valor(1).isNull()) continue;
            if (!m_porNumero.contains(q.texto(1))) m_porNumero.insert(q.texto(1), id);
            if (q.valor(4).toLongLong() != 1 || q.valor(3).isNull()) continue;
            const ChaveContrato chave{SemCaixa(q.texto(2)), SemCaixa(q.texto(3))};
            if (!m_contratos.contains(chave)) m_contratos.insert(chave, id);
        }
        for (Consulta q = banco.consulta(QStringLiteral("SELECT %5, %1, %2 FROM %3 WHERE %4 = ? ORDER BY %5")
                                             .arg(Identificador(A13(Aditivo::Termo)),
                                                  Identificador(Descricao13::ColunaContrato()),
                                                  Identificador(ta.nome), Identificador(ta.periodo),
                                                  Identificador(ta.campo())),
                                         {bim});
             !q.eof(); q.proximo()) {
            if (q.valor(1).isNull() || q.valor(2).isNull()) continue;
            const ChaveAditivo chave{SemCaixa(q.texto(1)), q.valor(2).toLongLong()};
            if (!m_aditivos.contains(chave)) m_aditivos.insert(chave, q.valor(0).toLongLong());
        }
    }

    bool m_lida = false;
    QHash<QString, qint64> m_porNumero;
    QHash<ChaveContrato, qint64> m_contratos;
    QHash<ChaveAditivo, qint64> m_aditivos;
    QHash<QString, QString> m_pessoas;
    QHash<QString, bool> m_cnpjs;
    QHash<QString, bool> m_bases;
    QHash<QString, QStringList> m_insercoes;
    QHash<QString, QString> m_atualizacoes;
};

QVariant ContratoDoAditivo(Memoria13& m, const CamposLinha& c)
{
    return m.contratoDoNumero(c.value(QStringLiteral("Contrato")).trimmed());
}

int CriticaContrato(Memoria13& m, const CamposLinha& c, const QString& linha, LogImportacao& log)
{
    int falhas = 0;
    const auto falha = [&](const QString& texto) {
        log.grava(QString(), texto);
        ++falhas;
    };
    if (EmBranco(c, C13(Contrato::Numero)))
        falha(linha + QStringLiteral("Informe o Número do Contrato;"));
    if (EmBranco(c, C13(Contrato::Valor)))
        falha(linha + QStringLiteral("Informe o Valor do Contrato;"));
    if (!Data(c, C13(Contrato::Inicio)))
        falha(linha + QStringLiteral("Informe o Início Da Vigência;"));
    if (!Data(c, C13(Contrato::Termino)))
        falha(linha + QStringLiteral("Informe o Término Da Vigência;"));
    // Without a date to compare the checks of the line end here.
    const std::optional<QDate> assinatura = Data(c, C13(Contrato::Assinatura));
    if (!assinatura) {
        falha(linha + QStringLiteral("Informe a Data da Assinatura;"));
        return falhas;
    }
    const QDate minima(1899, 12, 31);
    if (*assinatura < minima)
        falha(linha +
              QStringLiteral("Data da Assinatura inferior a data mínima aceita ('31/12/1899');"));
    const std::optional<QDate> publicacao = Data(c, C13(Contrato::Publicacao));
    if (!publicacao) {
        falha(linha + QStringLiteral("Informe a Data de Publicação;"));
        return falhas;
    }
    if (*publicacao < minima)
        falha(linha +
              QStringLiteral("Data da Publicação inferior a data mínima aceita ('31/12/1899');"));
    const QString recibo = c.value(C13(Contrato::Recibo));
    if (!recibo.trimmed().isEmpty()) {
        QString convertido = recibo;
        if (!TextoNumerico(ConvertePontoDecimal(convertido)))
            falha(linha + QStringLiteral("Número do Recibo Anexo 38 com valores alfanuméricos."));
        else if (!ValidaLimiteLong(convertido.trimmed().toDouble()))
            falha(linha +
                  QStringLiteral("Número do Recibo Anexo 38 com valor acima do permitido."));
    }
    const QString tipo = c.value(QStringLiteral("TipoDocumento"));
    if (tipo.trimmed().isEmpty()) falha(TextoMensagem(983));
    if (tipo == u"0") {
        QString cpf = c.value(QStringLiteral("CPF")).trimmed();
        if (cpf.size() != 11 || !ValidaCPF(cpf)) falha(TextoMensagem(707));
    }
    if (tipo == u"1") {
        if (!m.cnpjValido(c.value(QStringLiteral("CNPJ")).trimmed())) falha(TextoMensagem(981));
    }
    const QString documento = Documento(c);
    if (m.idPessoa(documento.trimmed()).isEmpty())
        falha(linha + QStringLiteral("Documento ") + documento +
              QStringLiteral(" não está cadastrado em Pessoa."));
    return falhas;
}

int CriticaAditivo(Memoria13& m, const CamposLinha& c, int numeroLinha, const QString& linha,
                   LogImportacao& log)
{
    int falhas = 0;
    const auto falha = [&](const QString& texto, const QString& rotulo = QString()) {
        log.grava(rotulo, texto);
        ++falhas;
    };
    const QString valor = c.value(A13(Aditivo::Valor));
    if (valor.trimmed().isEmpty()) falha(linha + QStringLiteral("Informe o Valor."));
    QString convertido = valor;
    if (!TextoNumerico(ConvertePontoDecimal(convertido)))
        falha(linha + QStringLiteral("Valor não numérico (") + valor +
              QStringLiteral("). Favor rever o arquivo de importação. "));
    if (EmBranco(c, A13(Aditivo::Termo)))
        falha(linha + QStringLiteral("Informe o Número do Aditivo;"));
    if (EmBranco(c, A13(Aditivo::Objetivo)))
        falha(linha + QStringLiteral("Informe o Objetivo;"));
    if (EmBranco(c, A13(Aditivo::Fundamento)))
        falha(linha + QStringLiteral("O Fundamento Legal deve ser Informado Corretamente;"));
    if (!m.baseLegal(c.value(A13(Aditivo::Fundamento))))
        falha(linha + QStringLiteral("Base Legal inexistente;"));
    if (!ContratoDoAditivo(m, c).isValid())
        falha(linha.trimmed() + TextoMensagem(970),
              QStringLiteral("Contratos e Aditivos - Num. Linha : ") +
                  QString::number(numeroLinha));
    return falhas;
}

} // namespace

ImportadorAnexo ImportadorGenerico13()
{
    ImportadorAnexo i = BaseGenerica(
        13, {Descricao13::Contratos().nome, Descricao13::Aditivos().nome});
    i.tag = {}; // contract files carry no tag of their own
    i.tiposPrimeira = QStringLiteral("34");
    i.passaLinha = false; // the writer reads only the cut fields
    // Made once: every line of a large file asks for its layout.
    i.layout = [](QChar tipo) {
        static const Layout contrato = Layout{Bruto(C13(Contrato::Recibo), 8, 14),
                                              Bruto(C13(Contrato::Processo), 22, 20),
                                              Bruto(C13(Contrato::Numero), 53, 30),
                                              Bruto(C13(Contrato::Valor), 83, 14)} +
                                       DatasDe(97) +
                                       Layout{Bruto(QStringLiteral("TipoDocumento"), 137, 1),
                                              Bruto(QStringLiteral("CPF"), 141, 11),
                                              Bruto(QStringLiteral("CNPJ"), 138, 14)};
        static const Layout aditivo = Layout{Bruto(QStringLiteral("Contrato"), 38, 30),
                                             Bruto(A13(Aditivo::Termo), 69, 16),
                                             Bruto(A13(Aditivo::Objetivo), 85, 150),
                                             Bruto(A13(Aditivo::Fundamento), 235, 2),
                                             Bruto(A13(Aditivo::Valor), 237, 14)} +
                                      DatasDe(251);
        return tipo == u'3' ? contrato : tipo == u'4' ? aditivo : Layout();
    };
    auto memoria = std::make_shared<Memoria13>();
    i.aoIniciar = [memoria] { *memoria = Memoria13(); };
    i.critica = [memoria](const CamposLinha& c, QChar tipo, int numeroLinha, LogImportacao& log) {
        const QString linha =
            QStringLiteral("Linha ") + QString::number(numeroLinha) + QStringLiteral(": ");
        const int falhas = tipo == u'3'   ? CriticaContrato(*memoria, c, linha, log)
                           : tipo == u'4' ? CriticaAditivo(*memoria, c, numeroLinha, linha, log)
                                          : 0;
        return falhas > 0 ? -1 : 0;
    };
    i.grava = [memoria](const CamposLinha& c, QChar tipo, ContextoLinha&) {
        Colunas datas;
        for (const QString& d : Datas)
            datas.append({d, DataRegra(c, d)});
        if (tipo == u'3') {
            memoria->gravaContrato(
                c.value(C13(Contrato::Numero)), c.value(C13(Contrato::Processo)),
                Colunas{{C13(Contrato::Recibo), c.value(C13(Contrato::Recibo))},
                        {C13(Contrato::Valor), QVariant::fromValue(ValorRegra(c.value(C13(Contrato::Valor))))}} +
                    datas + Colunas{{C13(Contrato::Pessoa), memoria->idPessoa(Documento(c).trimmed())}});
        } else if (tipo == u'4') {
            memoria->gravaAditivo(
                c.value(A13(Aditivo::Termo)), ContratoDoAditivo(*memoria, c),
                Colunas{{A13(Aditivo::Objetivo), c.value(A13(Aditivo::Objetivo))},
                        {A13(Aditivo::Fundamento), c.value(A13(Aditivo::Fundamento))},
                        {A13(Aditivo::Valor), QVariant::fromValue(ValorRegra(c.value(A13(Aditivo::Valor))))}} +
                    datas);
        }
    };
    return i;
}
