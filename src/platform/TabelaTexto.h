#pragma once

#include <QString>
#include <QtGlobal>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

// Tables kept in memory for a long run (an import's ledger and lookups), keyed by
// texts made of the rows' fields: a hash cheaper than QHash's, which the standard
// containers keep with each entry, so that a table growing to a year of rows
// does not hash its keys again.
struct HashTexto
{
    // Not noexcept: that is what makes the containers keep each key's hash.
    std::size_t operator()(const QString& t) const
    {
        const char* p = reinterpret_cast<const char*>(t.constData());
        std::size_t n = std::size_t(t.size()) * sizeof(QChar);
        quint64 h = 0x9E3779B97F4A7C15ull ^ n;
        for (; n >= 8; p += 8, n -= 8) {
            quint64 w;
            std::memcpy(&w, p, 8);
            h = (h ^ w) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 29;
        }
        quint64 w = 0;
        std::memcpy(&w, p, n);
        h = (h ^ w) * 0xC4CEB9FE1A85EC53ull;
        return std::size_t(h ^ (h >> 32));
    }
};

// With the few QHash calls its users make.
template <typename V> class TabelaTexto : public std::unordered_map<QString, V, HashTexto>
{
public:
    V value(const QString& chave, const V& ausente = V()) const
    {
        const auto i = this->find(chave);
        return i == this->end() ? ausente : i->second;
    }
    void remove(const QString& chave) { this->erase(chave); }
};

using ConjuntoTexto = std::unordered_set<QString, HashTexto>;
