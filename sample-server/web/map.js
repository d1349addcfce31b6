// The map pages' script: draws the country from /map/korea.json under the pins, labels and phone that the
// page lists in its element #drawing. The server laid those out for the first view in units of a square as
// wide as the map; a label keeps its distance from its pin in screen pixels at every zoom, or moves to another
// side of it where it would cover another, and hides where no side is free. Close pins gather in a numbered
// cluster, which a tap opens. The phone shows only where it is; out of view, an arrow at the edge points to
// it. It starts once the page has its layout, and follows the map's size when that changes.
window.addEventListener('load', () => {
  'use strict';
  const drawing = JSON.parse(document.getElementById('drawing').textContent);
  const language = document.documentElement.lang;
  const element = document.getElementById('map');
  const unit = Math.min(element.clientWidth, element.clientHeight) / 320;
  element.style.setProperty('--unit', unit + 'px');

  const bounds = L.latLngBounds(drawing.bounds);
  const map = L.map(element, {
    zoomSnap: 0,
    zoomDelta: 1,
    maxZoom: 17,
    maxBounds: bounds,
    maxBoundsViscosity: 1,
    keyboard: false,
    attributionControl: false,
  });
  // Beyond the data there is nothing to see, so the map shows hardly less than it: the clusters take a whole
  // zoom for the widest, and leave out what stands alone at a fraction.
  const filled = map.getBoundsZoom(bounds, true);
  map.setMinZoom(Math.floor(filled));
  map.setView(drawing.centre, Math.max(filled, Math.log2(drawing.unitsPerPixel * unit)), {animate: false});
  new ResizeObserver(() => map.invalidateSize({animate: false})).observe(element);
  L.control.scale({imperial: false, maxWidth: 100 * unit}).addTo(map);
  L.control.attribution({prefix: false}).addAttribution('Natural Earth').addTo(map);
  const panes = {country: 350, names: 450, phone: 590, pins: 600, labels: 650};
  for (const [pane, zIndex] of Object.entries(panes)) map.createPane(pane).style.zIndex = zIndex;

  const escaped = text => {
    const span = document.createElement('span');
    span.textContent = text;
    return span.innerHTML;
  };
  const marker = (at, html, pane) =>
    L.marker(at, {
      icon: L.divIcon({className: '', html: html, iconSize: [0, 0]}),
      pane: pane,
      interactive: false,
      keyboard: false,
    }).addTo(map);
  const labelHtml = (item, text) =>
    '<span class=label style="left: ' + (item.label[0] - item.pin[0]) * unit + 'px; top: ' +
    (item.label[1] - item.pin[1]) * unit + 'px">' + escaped(text) + '</span>';

  const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  const inside = (a, b) => a.left >= b.left && a.right <= b.right && a.top >= b.top && a.bottom <= b.bottom;
  const isShown = item => getComputedStyle(item).visibility !== 'hidden';
  const shownBoxes = selector =>
    [...element.querySelectorAll(selector)].filter(isShown).map(item => item.getBoundingClientRect());
  let fitNames = () => {};

  // A province's name shows once the province is about as wide as the name, whole, where it covers no pin,
  // label, control or name shown before it.
  const roomForName = 0.75;
  const nameProvinces = names => {
    const shown = names.map(feature => {
      const [lon, lat] = feature.geometry.coordinates;
      const html = '<span class=province>' + escaped(feature.properties[language]) + '</span>';
      const metres = Math.sqrt(feature.properties.km2) * 1000;
      return {name: marker([lat, lon], html, 'names'), lat: lat, metres: metres};
    });
    const fit = () => {
      const view = element.getBoundingClientRect();
      const taken = shownBoxes('.pin, .cluster, .phone, .toward, .label, .leaflet-control');
      const pixels = Math.pow(2, map.getZoom() + 8);
      for (const {name, lat, metres} of shown) {
        const text = name.getElement().firstChild;
        const metresPerPixel = (40075016.686 * Math.cos((lat * Math.PI) / 180)) / pixels;
        const box = text.getBoundingClientRect();
        const wideEnough = metres / metresPerPixel >= roomForName * box.width;
        const fits = wideEnough && inside(box, view) && !taken.some(other => overlap(box, other));
        text.style.visibility = fits ? 'visible' : 'hidden';
        if (fits) taken.push(box);
      }
    };
    fitNames = fit;
    fit();
  };

  const looks = {
    land: {stroke: false, fillColor: '#f4f1ea', fillOpacity: 1},
    coast: {color: '#8fb6c9', weight: 1},
    provinces: {color: '#aa9f88', weight: 1, dashArray: '3 3'},
    borders: {color: '#7d7160', weight: 2, dashArray: '8 4'},
  };
  fetch('/map/korea.json')
    .then(answer => answer.json())
    .then(country => {
      const isName = feature => feature.properties.layer === 'names';
      L.geoJSON(country, {
        pane: 'country',
        interactive: false,
        style: feature => looks[feature.properties.layer],
        filter: feature => !isName(feature),
      }).addTo(map);
      nameProvinces(country.features.filter(isName));
    });

  if (drawing.route && drawing.places.length > 1) {
    L.polyline(
      drawing.places.map(place => place.at),
      {color: '#FF5A39', weight: 2 * unit, dashArray: 5 * unit + ' ' + 4 * unit, interactive: false},
    ).addTo(map);
  }

  // Each label in turn, the phone's first, takes the first of its sides that lies in view and covers no pin,
  // cluster, control or label placed before it.
  const labelled = [];
  const placeLabels = () => {
    const view = element.getBoundingClientRect();
    const taken = shownBoxes('.pin, .cluster, .phone, .toward, .leaflet-control');
    for (const item of labelled) {
      const label = item.label();
      const anchor = item.anchor();
      if (!label || !element.contains(label)) continue;
      label.style.visibility = 'visible';
      const size = label.getBoundingClientRect();
      const pin = anchor.getBoundingClientRect().width;
      const clear = (pin + size.height) / 2 + 2 * unit;
      const across = (pin + size.width) / 2 + 4 * unit;
      const sides = [item.first, [0, clear], [0, -clear], [across, 0], [-across, 0]];
      const free = sides.find(([left, top]) => {
        label.style.left = left + 'px';
        label.style.top = top + 'px';
        const box = label.getBoundingClientRect();
        return inside(box, view) && !taken.some(other => overlap(box, other));
      });
      if (free) taken.push(label.getBoundingClientRect());
      else label.style.visibility = 'hidden';
    }
    fitNames();
  };
  const offsetOf = item => [(item.label[0] - item.pin[0]) * unit, (item.label[1] - item.pin[1]) * unit];

  const phone = drawing.phone;
  if (phone) {
    const phoneDot = marker(phone.at, '<span class=phone></span>', 'phone');
    const arrow = marker(phone.at, '<span class=toward></span>', 'phone');
    const label = marker(phone.at, labelHtml(phone, phone.name), 'labels');
    let isInView = true;
    labelled.push({
      label: () => label.getElement().firstChild,
      anchor: () => (isInView ? phoneDot : arrow).getElement().firstChild,
      first: offsetOf(phone),
    });
    // Out of view, an arrow at the edge, clear of the controls, points to the phone and says how far it is.
    const follow = () => {
      const view = element.getBoundingClientRect();
      const where = map.latLngToContainerPoint(phone.at);
      const dot = 6 * unit;
      isInView = L.bounds(L.point(dot, dot), L.point(view.width - dot, view.height - dot)).contains(where);
      const controls = [...element.querySelectorAll('.leaflet-control-zoom, .leaflet-bottom')];
      const [buttons, ...bottom] = controls.map(control => control.getBoundingClientRect());
      const margin = 20 * unit;
      const room = L.bounds(
        L.point(buttons.right - view.left + margin, margin),
        L.point(view.width - margin, Math.min(...bottom.map(box => box.top)) - view.top - margin),
      );
      const middle = room.getCenter();
      const off = where.subtract(middle);
      const half = room.getSize().divideBy(2);
      const beyond = Math.max(Math.abs(off.x) / half.x, Math.abs(off.y) / half.y, 1);
      const edge = map.containerPointToLatLng(middle.add(off.divideBy(beyond)));
      const pointer = arrow.getElement().firstChild;
      pointer.style.visibility = isInView ? 'hidden' : 'visible';
      pointer.style.transform =
        'translate(-50%, -50%) rotate(' + (Math.atan2(off.y, off.x) * 180) / Math.PI + 'deg)';
      arrow.setLatLng(isInView ? phone.at : edge);
      label.setLatLng(isInView ? phone.at : edge);
      const text = label.getElement().firstChild;
      text.textContent = isInView ? phone.name : phone.text;
    };
    map.on('move zoom resize', follow);
    follow();
  }

  const pins = L.markerClusterGroup({
    maxClusterRadius: 48 * unit,
    clusterPane: 'pins',
    showCoverageOnHover: false,
    spiderfyDistanceMultiplier: 2,
    iconCreateFunction: cluster =>
      L.divIcon({
        className: '',
        html: '<span class=cluster>' + cluster.getChildCount() + '</span>',
        iconSize: [0, 0],
      }),
  });
  drawing.places.forEach((place, index) => {
    const pin = L.marker(place.at, {
      icon: L.divIcon({
        className: '',
        html: '<span class=pin>' + (index + 1) + '</span>' + labelHtml(place, place.text),
        iconSize: [0, 0],
      }),
      pane: 'pins',
      interactive: false,
      keyboard: false,
    });
    // Leaflet makes a marker's element anew each time that it comes back from a cluster.
    const child = at => pin.getElement() && pin.getElement().children[at];
    labelled.push({label: () => child(1), anchor: () => child(0), first: offsetOf(place)});
    pins.addLayer(pin);
  });
  pins.addTo(map);
  pins.on('animationend', placeLabels);
  map.on('zoomend moveend resize', placeLabels);
  placeLabels();
});
